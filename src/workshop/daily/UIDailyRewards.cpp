/*
 * Runs the daily series on two saved values, the time of the last claim and the index of the next
 * prize. IsGiveawayTime compares them with the clock and may correct them, the opening of the
 * window turns them into the state of each prize, and a claim moves both on.
 */
#include "workshop/daily/UIDailyRewards.h"

#include "core/numbers/MathUtils.h"
#include "workshop/links/CampaignEntryLink.h"
#include "workshop/save/SaveData.h"
#include "workshop/save/SavedState.h"
#include "workshop/startup/Init.h"

namespace {

constexpr int PRIZES_IN_VIEW = 8;

DailyRewardRecord& Record()
{
    return SavedState::Instance()->dailyReward;
}

bool IsPrizeDue()
{
    // IsGiveawayTime comes last because it may write to the record, which must not happen before
    // the save is loaded.
    return SaveData::Instance()->IsLoaded() && SavedState::Instance()->IsTutorialFinished() &&
           UIDailyRewards::IsGiveawayTime();
}

} // namespace

void UIDailyRewards::OnCreate()
{
    dailyRewards = findChildren<UIDailyReward*>();
    int day = 0;
    for (UIDailyReward* reward : dailyRewards) {
        reward->day = ++day;
        Listen(reward->OnClaim, &UIDailyRewards::OnClaimButtonClick);
    }
    // A save from the cloud may have taken the prize that is on offer.
    Listen(SaveData::Instance()->OnLoaded, &UIDailyRewards::CloseDailyRewardWindow);
    if (::Init* startUp = ::Init::Instance())
        Listen(startUp->OnInitWindows, &UIDailyRewards::Init);
}

void UIDailyRewards::Init()
{
    CloseDailyRewardWindow();
    if (IsPrizeDue() && !Scene::Use<CampaignEntryLink>().IsCampaignTutorialDue())
        OpenDailyRewardWindow();
}

void UIDailyRewards::OnFrame()
{
    if (!isOpen)
        isButtonShown = IsPrizeDue();
}

bool UIDailyRewards::IsGiveawayTime()
{
    DailyRewardRecord& record = Record();
    // Also when the clock was set back, so that the next prize is at most a day away.
    if (!record.lastDailyRewardGiveawayTime || record.lastDailyRewardGiveawayTime > Now())
        record.lastDailyRewardGiveawayTime = Now();
    // 25 hours after a claim the next prize is due and the series goes on. After 49 hours a prize
    // is due too, but the index is back at 0.
    const TimeSpan elapsed = Now() - *record.lastDailyRewardGiveawayTime;
    if (elapsed > DAILY_REWARD_RESET_TIME)
        record.giveawayPrizeIndex = 0;
    return elapsed > DAILY_REWARD_GIVEAWAY_TIME;
}

void UIDailyRewards::OpenDailyRewardWindow()
{
    const bool isDue = IsGiveawayTime();
    int& next = Record().giveawayPrizeIndex;
    // A saved index can lie beyond the prizes of the present view. As next is a reference, the
    // correction reaches the record.
    if (!MathUtils::IndexInRange(dailyRewards, next))
        next = 0;
    // With next at 2, days 1 and 2 show as claimed, and day 3 can be claimed if a prize is due.
    for (int index = 0; index < dailyRewards.size(); ++index) {
        dailyRewards[index]->canClaim = isDue && index == next;
        dailyRewards[index]->isClaimed = index < next;
    }
    // Index 8 is the ninth prize, the first that the unscrolled list does not show.
    isScrolledToEnd = next >= PRIZES_IN_VIEW;
    isOpen = true;
}

void UIDailyRewards::CloseDailyRewardWindow()
{
    isOpen = false;
}

void UIDailyRewards::OnClaimButtonClick()
{
    DailyRewardRecord& record = Record();
    // The wait runs from the claim itself, so a late claim moves the following prize back as well.
    record.lastDailyRewardGiveawayTime = Now();
    // After the last of seven prizes the index goes from 6 to 7 and so back to 0.
    if (++record.giveawayPrizeIndex >= dailyRewards.size())
        record.giveawayPrizeIndex = 0;
    CloseDailyRewardWindow();
}

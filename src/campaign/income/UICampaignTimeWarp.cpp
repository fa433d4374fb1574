/*
 * Offers either the free warp or the paid ones, by comparing the clock with the due time in the
 * campaign record. Init hands the coins to the offers and hooks up the analytics. Using the free
 * warp moves the due time on, and OnFrame then swaps the windows.
 */
#include "campaign/income/UICampaignTimeWarp.h"

#include "campaign/root/CampaignController.h"
#include "core/analytics/AnalyticsEvents.h"

void UICampaignTimeWarp::Init()
{
    // findChildren searches the whole tree below, so an offer nested inside a child gets the coins
    // too.
    for (TimeWarpOffer* offer : findChildren<TimeWarpOffer*>())
        offer->Init(CampaignController::Coins());

    Listen(freeTimeWarpWindow->OnTimeWarpUse, [](int seconds) {
        AnalyticsEvents::use_campaign_timewarp.Raise(seconds);
        CampaignController::Record().nextFreeWarpGiveawayTime = Now() + FREE_WARP_GIVEAWAY_TIME;
    });
    Listen(paidTimeWarpWindow->OnAdStart,
           [](int seconds) { AnalyticsEvents::use_campaign_timewarp.Raise(seconds); });
    Listen(paidTimeWarpWindow->OnAdWatched,
           [](int) { AnalyticsEvents::ad_watched.Raise("campaign_timewarp"); });
}

bool UICampaignTimeWarp::IsFreeWarpAvailable()
{
    return Now() >= CampaignController::Record().nextFreeWarpGiveawayTime;
}

void UICampaignTimeWarp::OnFrame()
{
    // A clock that was set back must not put the next free warp further off than one wait.
    DateTime& due = CampaignController::Record().nextFreeWarpGiveawayTime;
    // With the clock put back ten days, a due time twelve days off becomes one 48 hours off.
    due = std::min(due, Now() + FREE_WARP_GIVEAWAY_TIME);
    isUnlocked = CampaignController::Instance()->Progress() >= TIME_WARP_UNLOCK_LEVEL_INDEX;
    isGiveawayShown = IsFreeWarpAvailable();
    freeTimeWarpWindow->setVisible(isGiveawayShown);
    paidTimeWarpWindow->setVisible(!isGiveawayShown);
}

void UICampaignTimeWarp::SetOpen(bool open)
{
    isOpen = open;
    CampaignController::Instance()->SetComponentEnabled(!open);
}

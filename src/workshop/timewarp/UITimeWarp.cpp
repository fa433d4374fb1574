#include "workshop/timewarp/UITimeWarp.h"

#include "core/analytics/AnalyticsEvents.h"
#include "core/numbers/MathUtils.h"
#include "workshop/construction/ConstructionJsonDownloader.h"
#include "workshop/economy/EventVariant.h"
#include "workshop/save/SaveData.h"
#include "workshop/save/SavedState.h"
#include "workshop/screen/MainUI.h"

namespace {

TimeWarpRecord& Record()
{
    return SavedState::Instance()->timeWarp;
}

TimeWarpLimits Limits()
{
    const ConstructionJsonDownloader* document = ConstructionJsonDownloader::Instance();
    return document ? document->timeWarpLimits : TimeWarpLimits();
}

void CountAdvertisement(DateTime now)
{
    const TimeWarpLimits limits = Limits();
    std::vector<DateTime>& times = Record().adWatchTimes;
    times.push_back(now);
    if (std::ssize(times) < limits.maxConsequentAdsCount)
        return;
    if (now - times.front() < limits.maxConsequentAdsTime)
        Record().timeWarpBanStartTime = now;
    times.erase(times.begin());
}

} // namespace

void UITimeWarp::OnCreate()
{
    Listen(MainUI::Instance()->OnCurrencyBound, [this](Currency* bound) { Init(*bound); });
    Listen(freeTimeWarpWindow->OnTimeWarpUse, &UITimeWarp::OnFreeWarpUse);
    Listen(paidTimeWarpWindow->OnAdStart, &UITimeWarp::ReportUse);
    Listen(paidTimeWarpWindow->OnAdWatched, [](int) {
        EventVariant::ReportAdWatched(AnalyticsEvents::ad_watched_timeWarp, "timewarp");
        CountAdvertisement(Now());
        SaveData::Instance()->Save();
    });
    for (UIBuyTimeWarpButton* button : findChildren<UIBuyTimeWarpButton*>())
        Listen(button->OnTimeWarpBought, &UITimeWarp::ReportUse);
}

void UITimeWarp::Init(Currency& shownCurrency)
{
    currency = &shownCurrency;
    openWindowButtonIcon = currency->TimewarpButtonIcon();
    for (TimeWarpOffer* offer : findChildren<TimeWarpOffer*>())
        offer->Init(shownCurrency);
}

void UITimeWarp::OpenTimeWarpWindow()
{
    RequireInitialized(currency);
    isOpen = true;
    Record().adWatchTimes.clear();
}

bool UITimeWarp::IsFreeWarpAvailable()
{
    DateTime& next = Record().nextFreeWarpGiveawayTime;
    // Nor the wait for the next free warp.
    next = std::min(next, Now() + FREE_WARP_GIVEAWAY_TIME);
    return Now() >= next;
}

bool UITimeWarp::CheckIsBanned()
{
    std::optional<DateTime>& banStart = Record().timeWarpBanStartTime;
    // A clock that was set back must not draw the ban out.
    if (banStart > Now())
        banStart = Now();
    const TimeSpan remaining = banStart ? Limits().banDuration - (Now() - *banStart) : TimeSpan::zero();
    isBanned = remaining > TimeSpan::zero();

    const auto shown = std::chrono::floor<std::chrono::minutes>(remaining) % 24h;
    if (isBanned && shownBanTime.Changed(shown))
        banRemainingDuration = MathUtils::FormatTime(shown);
    return isBanned;
}

void UITimeWarp::RemoveBan()
{
    Record().timeWarpBanStartTime.reset();
}

void UITimeWarp::OnFrame()
{
    if (!currency)
        return;
    const bool isAllowed = !CheckIsBanned();
    // Also during a ban, which a clock set back may start afresh.
    const bool isFree = IsFreeWarpAvailable();
    isGiveawayShown = isAllowed && isFree;
    freeTimeWarpWindow->setVisible(isGiveawayShown);
    paidTimeWarpWindow->setVisible(isAllowed && !isGiveawayShown);
}

void UITimeWarp::OnFreeWarpUse(int seconds)
{
    ReportUse(seconds);
    Record().nextFreeWarpGiveawayTime = Now() + FREE_WARP_GIVEAWAY_TIME;
}

void UITimeWarp::ReportUse(int seconds)
{
    if (const auto eventId = EventVariant::EventIdOf(*currency))
        AnalyticsEvents::event_use_timewarp.Raise(*eventId);
    else
        AnalyticsEvents::use_timewarp.Raise(seconds);
}

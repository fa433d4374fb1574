/*
 * Decides whether the earnings of an absence are offered in a window or paid at once, and pays
 * them. OpenOfflineEarningsWindow keeps the currencies only if there is something to pay, and
 * UpdateVisuals then fills the rows or, after a short absence, pays straight away. The handlers
 * for closing, for the ad and for the purchase meet in Pay, which grants, closes and saves. Init
 * has to run before the window is opened.
 */
#include "workshop/offline/UIOfflineEarnings.h"

#include "core/numbers/MathUtils.h"
#include "workshop/economy/CrystalPurchase.h"
#include "workshop/links/CampaignEntryLink.h"
#include "workshop/offline/OfflineEarningsRow.h"
#include "workshop/save/SaveData.h"
#include "workshop/save/SavedState.h"

#include <algorithm>

namespace {

TimeSpan LongestTimeAway(const std::vector<Currency*>& currencies)
{
    TimeSpan longest{};
    for (const Currency* currency : currencies)
        longest = std::max(longest, currency->OfflineTime);
    return longest;
}

bool HasEarned(const Currency* currency)
{
    return currency->OfflineAmount != BigNumber::ZERO;
}

} // namespace

void UIOfflineEarnings::Init()
{
    // A second call would add the listeners again.
    if (std::exchange(initialized, true))
        return;
    buyText = QString::number(buyPrice);
    Listen(watchAdButton->OnAdWatched, &UIOfflineEarnings::OnAdWatched);
    // A save from the cloud brings other earnings than those shown.
    Listen(SaveData::Instance()->OnLoaded, [this] {
        if (isOpen)
            OpenOfflineEarningsWindow(currencies);
    });
}

void UIOfflineEarnings::OpenOfflineEarningsWindow(std::vector<Currency*> earningCurrencies)
{
    RequireInitialized(initialized);
    if (!SavedState::Instance()->IsTutorialFinished() ||
        Scene::Use<CampaignEntryLink>().IsCampaignTutorialDue())
        return CloseOfflineEarningsWindow();
    // An empty list has a longest time of zero, so it is declined here too.
    if (LongestTimeAway(earningCurrencies) == TimeSpan::zero() ||
        std::ranges::none_of(earningCurrencies, HasEarned))
        return CloseOfflineEarningsWindow();

    // The parameter is taken by value, so the listener in Init can pass the member itself and
    // still have its content moved back intact.
    currencies = std::move(earningCurrencies);
    isOpen = true;
    UpdateVisuals();
}

void UIOfflineEarnings::CloseOfflineEarningsWindow()
{
    isOpen = false;
    closed = true;
}

void UIOfflineEarnings::UpdateVisuals()
{
    if (!isOpen)
        return;
    const TimeSpan timeAway = LongestTimeAway(currencies);
    // Goes to Pay and not through OnCloseClicked, so what a derived class adds to closing is left
    // out.
    if (timeAway <= MIN_OFFLINE_TIME)
        return Pay(1);

    awayTimeText = "You earned in " + MathUtils::FormatTime(timeAway) + ":";
    std::size_t index = 0;
    for (OfflineEarningsRow* row : findChildren<OfflineEarningsRow*>()) {
        // Rows and currencies are matched by position: with amounts of 0 and 50, the first row is
        // hidden and the second shows the 50.
        const bool isShown = index < currencies.size() && HasEarned(currencies[index]);
        row->setVisible(isShown);
        if (isShown)
            row->SetCurrency(*currencies[index]);
        ++index;
    }
}

void UIOfflineEarnings::OnBuyClick()
{
    // The order matters: a closed window must not take crystals.
    if (isOpen && CrystalPurchase::Pay(buyPrice, "buy_offline_x4"))
        OnOfflineBoostBuy();
}

void UIOfflineEarnings::Pay(int multiplier)
{
    for (Currency* currency : currencies)
        currency->GrantOfflineIncome(multiplier);
    CloseOfflineEarningsWindow();
    SaveData::Instance()->Save();
}

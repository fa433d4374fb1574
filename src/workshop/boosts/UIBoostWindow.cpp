/*
 * Ties the boost window to the currency that MainUI binds: it fills the buttons, shows the boost
 * that ends last and offers free boosts. A free boost comes from the timed giveaway or from a
 * watched advertisement; both raise the same count and send an icon flying to a button. Until a
 * currency is bound, frames do nothing.
 */
#include "workshop/boosts/UIBoostWindow.h"

#include "core/analytics/AnalyticsEvents.h"
#include "core/numbers/MathUtils.h"
#include "workshop/boosts/BoostIconAnimation.h"
#include "workshop/economy/EventVariant.h"
#include "workshop/screen/MainUI.h"

#include <vector>

void UIBoostWindow::OnCreate()
{
    Listen(watchAdButton->OnAdWatched, &UIBoostWindow::OnAdWatched);
    Listen(MainUI::Instance()->OnCurrencyBound, [this](Currency* bound) {
        Init(*bound);
        topBarBoostIndicator->Init(*bound);
    });
}

void UIBoostWindow::Init(Currency& shownCurrency)
{
    currency = &shownCurrency;
    FreeBoost& freeBoost = currency->FreeBoost();
    freeBoostIcon = currency->GetBoostIcon(freeBoost.Multiplier);
    freeBoostDescription = "for " + MathUtils::FormatTime(freeBoost.Duration, true);
    openBoostWindowButtonIcon = currency->BoostButtonIcon();

    // The free boost comes first, so the first button found receives it.
    std::vector<InventoryBoost*> kinds{&freeBoost};
    for (InventoryBoost& kind : currency->InventoryBoosts())
        kinds.push_back(&kind);
    std::size_t index = 0;
    for (UIBoostButton* button : findChildren<UIBoostButton*>()) {
        // Buttons beyond the number of kinds are hidden: with five buttons and three kinds, the
        // last two disappear.
        button->setVisible(index < kinds.size());
        if (index < kinds.size())
            button->Init(shownCurrency, *kinds[index++]);
    }
}

void UIBoostWindow::OnFrame()
{
    if (!currency)
        return;
    isGiveawayShown = IsFreeBoostAvailable();
    UpdateBoostTimeLeft();
}

void UIBoostWindow::UpdateBoostTimeLeft()
{
    countdown.Update(currency->BoostController.LatestEndingBoost(), Now());
    if (countdown.isRunning)
        topBarBoostIndicator->UpdateLastEndingBoost(countdown.value, countdown.maxValue);
}

bool UIBoostWindow::IsFreeBoostAvailable() const
{
    RequireInitialized(currency);
    const FreeBoost& boost = currency->FreeBoost();
    // The very first giveaway needs no wait.
    if (!boost.LastGiveawayTime)
        return true;
    // The last giveaway must have been followed by a use. An activation at 11:50 does not count
    // for a giveaway at 12:00.
    const bool wasUsed = boost.LastActivationTime && *boost.LastActivationTime >= *boost.LastGiveawayTime;
    // The wait runs from the use, not from the giveaway, so an unused boost holds back the next
    // one.
    return wasUsed && Now() - *boost.LastActivationTime >= FREE_BOOST_GIVEAWAY_TIME;
}

void UIBoostWindow::OnGiveAwayButtonClick()
{
    // Checked again on the click, since the shown state dates from the last frame.
    if (!IsFreeBoostAvailable())
        return;
    currency->FreeBoost().LastGiveawayTime = Now();
    isGiveawayShown = false;
    ++currency->FreeBoost().Count;
    DoIconAnimation();
}

void UIBoostWindow::OnAdWatched()
{
    RequireInitialized(currency);
    // Leaves LastGiveawayTime alone, so an advertisement does not count as a giveaway.
    ++currency->FreeBoost().Count;
    DoIconAnimation();
    EventVariant::ReportAdWatched(AnalyticsEvents::ad_watched_boost, "boost");
}

void UIBoostWindow::DoIconAnimation()
{
    auto& flight = Scene::Instantiate<BoostIconAnimation>(flyingIconPrefab, this);
    const auto placeOver = [&](const QQuickItem& item) {
        // Subtracting the icon's own center lines up the two centers: for a center at (100, 60), a
        // 20 by 20 icon goes to (90, 50).
        return mapFromItem(&item, item.boundingRect().center()) - flight.boundingRect().center();
    };
    // Must come before Init, which takes the current position as the start.
    flight.setPosition(placeOver(*boostIconSource));
    // Relies on findChild returning the button that holds the free boost.
    flight.Init(placeOver(*findChild<UIBoostButton*>()->iconItem), animDuration, animCurve);
}

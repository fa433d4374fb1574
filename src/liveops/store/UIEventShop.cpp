/*
 * Sells four fixed packs of the event's currency for crystals. Show dresses the buttons with the
 * event's pictures and ties each to an index into PACKS; a click passes that index to Buy, which
 * takes the crystals and adds the currency. Saving is left to the owner's callback.
 */
#include "liveops/store/UIEventShop.h"

#include "core/analytics/AnalyticsEvents.h"
#include "core/crystals/CrystalsController.h"
#include "liveops/events/EventData.h"
#include "workshop/animations/AnimationPool.h"
#include "workshop/economy/CurrencyController.h"

namespace {

struct Pack {
    const char* amount;
    int price;
    // A pointer to member: the table names which picture to use, and Show reads it from the
    // graphics of the event at hand.
    Picture EventGraphics::*picture;
};

constexpr std::array<Pack, 4> PACKS{{
    {UIEventShop::PACK_1_AMOUNT, UIEventShop::PACK_1_PRICE, &EventGraphics::ShopOffer1},
    {UIEventShop::PACK_2_AMOUNT, UIEventShop::PACK_2_PRICE, &EventGraphics::ShopOffer2},
    {UIEventShop::PACK_3_AMOUNT, UIEventShop::PACK_3_PRICE, &EventGraphics::ShopOffer3},
    {UIEventShop::PACK_4_AMOUNT, UIEventShop::PACK_4_PRICE, &EventGraphics::ShopOffer4},
}};

} // namespace

void UIEventShop::Show(const EventData& data, PurchaseCallback onPurchased)
{
    _data = &data;
    _currencyPurchasedCb = std::move(onPurchased);
    _headerText = data.CurrencyName;
    if (const Currency* currency = CurrencyController::Instance()->GetCurrency(data.CurrencyName))
        currencyIcon = currency->Icon();
    for (std::size_t index = 0; index < PACKS.size(); ++index) {
        const Pack& pack = PACKS[index];
        // A button keeps the first action it was given, so the action carries just the index. Buy
        // looks up _data when clicked and thus serves the event shown last.
        Buttons()[index]->Setup(data.Graphics.*pack.picture, pack.amount, pack.price,
                                [this, index] { Buy(index); });
    }
    RefreshAvailability();
    isShown = true;
}

std::array<UIEventShopButton*, 4> UIEventShop::Buttons() const
{
    // The order must match PACKS, since one index picks both the button and its pack.
    return {_offerButton1, _offerButton2, _offerButton3, _offerButton4};
}

void UIEventShop::RefreshAvailability()
{
    // With 120 crystals, the packs at 25 and 100 can be pressed and those at 650 and 5000 cannot.
    for (std::size_t index = 0; index < PACKS.size(); ++index)
        Buttons()[index]->Interactable = CrystalsController::Instance()->Crystals() >= PACKS[index].price;
}

void UIEventShop::Buy(std::size_t packIndex)
{
    const Pack& pack = PACKS[packIndex];
    CrystalsController& crystals = *CrystalsController::Instance();
    Currency* currency = CurrencyController::Instance()->GetCurrency(_data->CurrencyName);
    // The currency is tested before SpendCrystals, so no crystals are taken for a currency that
    // does not exist.
    if (currency && crystals.Crystals() >= pack.price &&
        crystals.SpendCrystals(pack.price, "event_buy_currency")) {
        const BigNumber amount{std::string_view(pack.amount)};
        currency->Add(amount);
        AnimationPool::Instance()->PlayCurrencyFlowAnimation(currency->FlowAnimationIcon());
        AnalyticsEvents::event_buy_currency.Raise(_data->EventId, amount);
    }
    RefreshAvailability();
    if (_currencyPurchasedCb)
        _currencyPurchasedCb(pack.amount);
}

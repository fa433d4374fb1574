/*
 * Runs the store's timed offer on the latest entry of the history that OffersManager holds. Init
 * and the frames go by the clock: the entry is on show during the offer time unless it was bought,
 * then nothing is until the cooldown has passed too, and then StartNewOffer asks for the next.
 * ReadTiming copies the start and both durations into the panel, and Elapsed works on that copy,
 * so it must run again when the latest entry changes.
 */
#include "liveops/offers/UIDynamicOfferPanel.h"

#include "core/numbers/MathUtils.h"
#include "engine/Engine.h"
#include "liveops/offers/OffersManager.h"
#include "workshop/economy/CurrencyController.h"

#include <cmath>

namespace {

// Serves as both production rates when there is no CurrencyController, so an offer of 60 seconds
// of cash comes to 60 * 1000 = 60,000.
constexpr int PRODUCTION_WITHOUT_CURRENCIES = 1000;

void ShowProduct(UIDynamicProduct& product, bool isHeld, std::string_view amount, std::string_view unit)
{
    product.Shown = isHeld;
    product.ValueText = fmt::format("{}\n{}", amount, unit);
}

void ShowProduct(UIDynamicProduct& product, std::int64_t number, std::string_view unit)
{
    ShowProduct(product, number > 0, std::to_string(number), unit);
}

} // namespace

std::string UIDynamicOfferPanel::GetTimeLeftText(TimeSpan left)
{
    // Hours are not carried into days: 49 hours, 5 minutes and 7 seconds read "49h 5m 7s".
    return fmt::format("{}h {}m {}s", left / 1h, left % 1h / 1min, left % 1min / 1s);
}

std::string UIDynamicOfferPanel::FormatLong(const Decimal& amount)
{
    return MathUtils::PrefixBigNumber(amount.ToBigInteger());
}

std::string UIDynamicOfferPanel::GetDiscountText(float discount)
{
    // Cut before formatting, which would round: 49.9 shows as 49%, not 50%.
    return fmt::format("{:.0f}%", std::trunc(discount));
}

void UIDynamicOfferPanel::Init()
{
    ReadTiming();
    if (CanStartNewOffer())
        StartNewOffer();
    else
        isShown = HasActiveOffer();
    initialized = true;
}

void UIDynamicOfferPanel::StartNewOffer()
{
    const CurrencyController* currencies = CurrencyController::Instance();
    OffersManager& offers = *OffersManager::Instance();
    const auto offer = currencies
                           ? offers.ChooseOffer(currencies->Cash().CalculateTimeWarp(1),
                                                currencies->Coins().CalculateTimeWarp(1))
                           : offers.ChooseOffer(PRODUCTION_WITHOUT_CURRENCIES, PRODUCTION_WITHOUT_CURRENCIES);
    if (!offer) {
        Log::Error("[OFFERS DYNAMIC MENU] Picked offer was null");
        return;
    }
    // The draw has added a new latest entry. With the old start still in place, HasActiveOffer
    // would take the new offer for one that is over.
    ReadTiming();
    isShown = HasActiveOffer();
}

bool UIDynamicOfferPanel::CanStartNewOffer() const
{
    // Counted from the start of the latest offer, whether it was bought or not: with 48 h on sale
    // and a 24 h pause, the next one can come after 72 h.
    return !OffersManager::Instance()->PreviousOffer() || Elapsed() > _offerTime + _cooldownTime;
}

bool UIDynamicOfferPanel::HasActiveOffer()
{
    const UserOfferHistoryItem* entry = OffersManager::Instance()->PreviousOffer();
    // An entry whose Offer is null can't be shown, and waits out its time and the pause like a
    // bought one.
    if (!entry || !entry->Offer || entry->Purchased || Elapsed() >= _offerTime)
        return false;
    SetOffer(*entry);
    HasOffer = true;
    return true;
}

void UIDynamicOfferPanel::SetOffer(const UserOfferHistoryItem& entry)
{
    const OfferData& offer = *entry.Offer;
    // An amount that comes to nothing, as coins do before the campaign earns any, is not offered.
    const std::string cash = FormatLong(entry.Cash);
    const std::string coins = FormatLong(entry.Coins);
    ShowProduct(*_cashProduct, offer.Cash > 0 && cash != "0", cash, "Cash");
    ShowProduct(*_crystalsProduct, offer.Crystals, "Crystals");
    ShowProduct(*_coinsProduct, offer.Coins > 0 && coins != "0", coins, "Coins");
    ShowProduct(*_timewarpProduct, offer.Timewarp, "Seconds");
    ShowProduct(*_battleTimewarpProduct, offer.BattleTimewarp, "Seconds");
    ShowProduct(*_boost2Product, offer.Boost2, "Seconds");
    ShowProduct(*_boost4Product, offer.Boost4, "Seconds");
    ShowProduct(*_boost6Product, offer.Boost6, "Seconds");
    ShowProduct(*_boost8Product, offer.Boost8, "Seconds");
    ShowProduct(*_boost10Product, offer.Boost10, "Seconds");
    ShowProduct(*_spinsProduct, offer.Spins, "Spins");
    _discountText = GetDiscountText(offer.Discount);
    shownBackground = Engine::Get().chance.Range(0, backgroundCount);
    priceId = offer.PriceId;
    ShowTimeLeft();
}

void UIDynamicOfferPanel::PurchaseCompleted()
{
    if (!IsOnSale())
        return;
    OffersManager& offers = *OffersManager::Instance();
    // This has to be the history's own entry and not a copy, because OfferPurchased marks it and
    // then writes the whole history.
    UserOfferHistoryItem& entry = *offers.PreviousOffer();
    OnBuy.Raise(entry);
    Hide();
    offers.OfferPurchased(entry);
    Log::Info("[OFFERS PURCHASED]");
}

void UIDynamicOfferPanel::OnFrame()
{
    if (IsOnSale())
        return ShowTimeLeft();
    // Reached in each frame with nothing on sale, so the next offer starts by itself when the
    // pause ends while the panel is getting frames.
    Hide();
    if (CanStartNewOffer())
        StartNewOffer();
}

void UIDynamicOfferPanel::ReadTiming()
{
    OffersManager& offers = *OffersManager::Instance();
    _offerStarted = offers.PreviousOfferStartTime();
    _offerTime = offers.OfferTime();
    _cooldownTime = offers.CooldownTime();
}

void UIDynamicOfferPanel::ShowTimeLeft()
{
    const TimeSpan left = _offerTime - Elapsed();
    // The text has no unit below a second, so frames within the same second leave it and the
    // slider alone.
    if (!shownTimeLeft.Changed(std::chrono::floor<std::chrono::seconds>(left)))
        return;
    _timeLeftText = GetTimeLeftText(left);
    // The offer time can be zero, as a missing setting reads, and must not be divided by. With 12
    // h left of 48 h the slider is at 0.25.
    _timeLeftSlider = _offerTime > TimeSpan::zero() ? TotalSeconds(left) / TotalSeconds(_offerTime) : 0;
}

/*
 * Decides when the timed offer may appear and pays out what a bought one holds. The first frame
 * subscribes to the panel's purchases and to history changes, then starts a routine that waits for
 * other screens and the starter pack before it fills the panel. A changed history hides the panel
 * and runs the routine from the top again, but the store is opened by the routine just once.
 */
#include "liveops/offers/UIDynamicOffers.h"

#include "core/crystals/CrystalsController.h"
#include "engine/log/Log.h"
#include "liveops/offers/OffersManager.h"
#include "liveops/offers/UIDynamicOfferPanel.h"
#include "liveops/offers/UIStarterPack.h"
#include "workshop/choice/UIVehicleSelect.h"
#include "workshop/economy/CurrencyController.h"
#include "workshop/links/StoreOpener.h"
#include "workshop/roulette/UIRoulette.h"
#include "workshop/save/SavedState.h"
#include "workshop/screen/MainUI.h"

#include <algorithm>
#include <limits>

namespace {

constexpr int LARGEST_INT = std::numeric_limits<int>::max();

void GrantBoost(UserBoost& boost, std::int64_t seconds)
{
    if (seconds <= 0)
        return;
    boost.Duration = std::chrono::seconds(std::min<std::int64_t>(seconds, LARGEST_INT));
    // Lowered before the addition, so a count at the largest int stays there and does not
    // overflow.
    boost.Count = std::min(boost.Count, LARGEST_INT - 1) + 1;
}

void GrantInventoryBoost(Currency& currency, int multiplier, std::int64_t seconds)
{
    const auto boosts = currency.InventoryBoosts();
    // The boost is found by its multiplier and changed in place. A missing one is logged just when
    // the offer holds seconds for it, so a member of 0 passes silently.
    const auto boost = std::ranges::find(boosts, Decimal(multiplier), &UserBoost::Multiplier);
    if (boost != boosts.end())
        GrantBoost(*boost, seconds);
    else if (seconds > 0)
        Log::Warning(fmt::format("The offer's x{} boost is left out: cash has no such boost.", multiplier));
}

void GrantTimeWarp(Currency& currency, std::int64_t seconds)
{
    // One second's production times the seconds: at 50 a second, 600 seconds add 30,000.
    if (seconds > 0)
        currency.Add(currency.CalculateTimeWarp(1) * seconds);
}

} // namespace

void UIDynamicOffers::OnBuy(const UserOfferHistoryItem& entry)
{
    const OfferData& offer = *entry.Offer;
    Currency& cash = CurrencyController::Instance()->Cash();
    Currency& coins = CurrencyController::Instance()->Coins();
    // offer.Cash is in seconds and here just tells whether the offer holds cash. The sum paid is
    // the entry's, fixed when the offer was chosen, so it matches what the panel showed; coins
    // work the same way.
    if (offer.Cash > 0)
        cash.Add(BigNumber(entry.Cash).Floor());
    if (offer.Crystals > 0)
        CrystalsController::Instance()->AddCrystals(offer.Crystals, "iap_dynamic_offer");
    if (offer.Coins > 0)
        coins.Add(BigNumber(entry.Coins).Floor());
    if (offer.Spins > 0)
        Scene::Find<UIRoulette>()->AddFreeSpins(offer.Spins);
    GrantTimeWarp(cash, offer.Timewarp);
    GrantTimeWarp(coins, offer.BattleTimewarp);
    GrantBoost(cash.FreeBoost(), offer.Boost2);
    GrantInventoryBoost(cash, 4, offer.Boost4);
    GrantInventoryBoost(cash, 6, offer.Boost6);
    GrantInventoryBoost(cash, 8, offer.Boost8);
    GrantInventoryBoost(cash, 10, offer.Boost10);
}

void UIDynamicOffers::OpenStore()
{
    Scene::Use<StoreOpener>().Open();
}

void UIDynamicOffers::OnFirstFrame()
{
    Listen(UIDynamicOfferPanel::Instance()->OnBuy, OnBuy);
    Listen(OffersManager::Instance()->OnHistoryDropped, &UIDynamicOffers::Restart);
    Restart();
}

void UIDynamicOffers::OnFrame()
{
    isOnSale = UIDynamicOfferPanel::Instance()->IsOnSale();
}

void UIDynamicOffers::Restart()
{
    // The earlier routine may still be in one of its waits. Left running, it would fill the panel
    // a second time.
    StopAllRoutines();
    UIDynamicOfferPanel::Instance()->Hide();
    StartRoutine(Initialize());
}

Routine UIDynamicOffers::Initialize()
{
    // The waits run one after another, and a condition that has been met is not checked again
    // during the later ones.
    co_await WaitUntil([] { return OffersManager::Instance()->Initialized(); });
    co_await WaitUntil([] { return !UIVehicleSelect::Instance()->Opened; });
    co_await WaitUntil([] { return MainUI::Instance()->offlineEarningsUI->Closed(); });
    co_await WaitUntil([] { return SavedState::Instance()->campaignTutorial.IsTutorialFinished(); });
    co_await WaitUntil([] { return !UIStarterPack::IsStarterPackAvailable(); });
    // With the 48 h promotion and a 24 h cooldown, this holds the offer back until 72 h after the
    // promotion's start, even if the pack was bought early. Without a start there is no wait.
    co_await WaitUntil([] {
        const std::optional<DateTime> start = UIStarterPack::PromotionStartTime();
        return !start ||
               Now() - *start > UIStarterPack::PROMOTION_DURATION + OffersManager::Instance()->CooldownTime();
    });
    co_await Wait(_delay);

    UIDynamicOfferPanel& panel = *UIDynamicOfferPanel::Instance();
    panel.Init();
    // The exchange is reached just when an offer is on sale, so a pass that finds none leaves the
    // flag unset, and a later restart can still open the store.
    if (panel.IsOnSale() && !std::exchange(hasOpenedStore, true))
        OpenStore();
}

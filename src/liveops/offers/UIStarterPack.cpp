/*
 * Runs the starter pack's sale on a record in the save. StartPromotion sets the flag and the start
 * time, and a purchase or the end of the promotion clears the flag alone. The start time stays,
 * and UIDynamicOffers measures its own wait from it.
 */
#include "liveops/offers/UIStarterPack.h"

#include "core/analytics/AnalyticsEvents.h"
#include "core/crystals/CrystalsController.h"
#include "engine/Engine.h"
#include "workshop/animations/AnimationPool.h"
#include "workshop/economy/CurrencyController.h"
#include "workshop/save/SaveData.h"
#include "workshop/save/SavedState.h"

#include <algorithm>

namespace {

constexpr int PACK_TYPE = 1;

StarterPackRecord& Sale()
{
    return SavedState::Instance()->starterPack;
}

} // namespace

bool UIStarterPack::IsStarterPackAvailable()
{
    return Sale().IsStarterPackAvailable;
}

std::optional<DateTime> UIStarterPack::PromotionStartTime()
{
    return Sale().promotionStartTime;
}

TimeSpan UIStarterPack::TimeRemaining()
{
    const std::optional<DateTime> start = PromotionStartTime();
    // Zero before a promotion has started and after it has ended: 50 h after the start, 48 h - 50
    // h is raised to 0.
    return start ? std::max(*start + PROMOTION_DURATION - Now(), TimeSpan::zero()) : TimeSpan::zero();
}

void UIStarterPack::StartPromotion()
{
    Sale() = {.IsStarterPackAvailable = true, .promotionStartTime = Now()};
}

void UIStarterPack::OnStarterPackBought()
{
    // Reads and clears the flag in one step, so a second call for the same sale grants nothing.
    if (!std::exchange(Sale().IsStarterPackAvailable, false))
        return;
    isOnSale = false;
    CrystalsController::Instance()->AddCrystals(STARTER_PACK_CRYSTALS, "starter_pack");
    CurrencyController::Instance()->Cash().Add(STARTER_PACK_CASH);
    CurrencyController::Instance()->Coins().Add(STARTER_PACK_COINS);
    // Comes after the cleared flag and the grants, so that one save covers them together.
    SaveData::Instance()->Save();
    AnimationPool::Instance()->PlayCurrencyFlowAnimation("crystal");
}

void UIStarterPack::OnFrame()
{
    StarterPackRecord& sale = Sale();
    if (sale.promotionStartTime && *sale.promotionStartTime + PROMOTION_DURATION < Now())
        sale.IsStarterPackAvailable = false;
    isOnSale = sale.IsStarterPackAvailable;
}

void UIStarterPack::InitVersion()
{
    const std::string version = std::to_string(PACK_VERSION);
    // Once the version is stored, later calls end here, so the event is not raised again until
    // PACK_VERSION changes.
    if (Engine::Get().store.GetString(STARTER_PACK_VERSION_PREF) == version)
        return;
    SaveData::SavePlayerPref(STARTER_PACK_VERSION_PREF, version);
    AnalyticsEvents::generate_starter_pack.Raise(PACK_TYPE, PACK_VERSION);
}

/*
 * Gives each kind of daily prize its effect and prepares what its view shows. OnCreate fills the
 * texts and the icon from the scene's data, and Grant runs later, from the base class's claim
 * handler. The effects go through the controllers and windows of the game, so their instances must
 * exist by then.
 */
#include "workshop/daily/DailyRewardKinds.h"

#include "core/crystals/CrystalsController.h"
#include "core/numbers/MathUtils.h"
#include "workshop/animations/AnimationPool.h"
#include "workshop/economy/CurrencyController.h"
#include "workshop/roulette/UIRoulette.h"
#include "workshop/timewarp/UITimeWarpReceiveWindow.h"

#include <fmt/format.h>

#include <stdexcept>

namespace {

// Throws for an unknown id. As OnCreate comes through here as well, a wrong boostId shows when the
// prize is created, not first when it is claimed.
InventoryBoost& CashBoost(int id)
{
    InventoryBoost* boost =
        CurrencyController::Instance()->Cash().FindInventoryBoost(static_cast<BoostId>(id));
    if (!boost)
        throw std::invalid_argument(fmt::format("Cash has no boost with id {}.", id));
    return *boost;
}

} // namespace

void UIDailyRewardBoost::OnCreate()
{
    const Decimal& multiplier = CashBoost(boostId).Multiplier;
    // The icon is looked up by multiplier, not by id.
    boostIcon = CurrencyController::Instance()->Cash().GetBoostIcon(multiplier);
    multiplierText = "x" + multiplier.ToString();
}

void UIDailyRewardBoost::Grant()
{
    CashBoost(boostId).Count += amount;
}

void UIDailyRewardCrystals::OnCreate()
{
    amountText = fmt::format("Crystals {}", amount);
}

void UIDailyRewardCrystals::Grant()
{
    CrystalsController::Instance()->AddCrystals(amount, "login_reward");
    AnimationPool::Instance()->PlayCurrencyFlowAnimation("crystal");
}

void UIDailyRewardSpin::Grant()
{
    UIRoulette::Instance()->AddFreeSpins(amount);
}

void UIDailyRewardTimeWarp::OnCreate()
{
    durationText = MathUtils::FormatTime(std::chrono::seconds(duration));
}

void UIDailyRewardTimeWarp::Grant()
{
    // An unknown name gives null, which GetCurrency has already logged, and no window opens.
    if (Currency* currency = CurrencyController::Instance()->GetCurrency(currencyName.toStdString()))
        UITimeWarpReceiveWindow::Instance()->Open(*currency, duration);
}

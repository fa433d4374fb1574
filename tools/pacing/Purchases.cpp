#include "pacing/Purchases.h"

#include "vehicles/design/GameDesign.h"

#include <algorithm>

namespace {

constexpr int STAGES_PER_PRESS = 100;
// A part is finished in one press where that takes less than this share of the cash.
constexpr double SMALL_CHANGE = 0.05;
constexpr int VEHICLE_PRICES_PER_UPGRADE = 4;

bool Pay(Currency& currency, const BigNumber& price)
{
    return price <= currency.Amount && currency.Spend(price);
}

// Moves the value up its table for as long as the rows can be paid. One that costs nothing is an
// advertisement's, and ends the table for this player.
template <class Value>
void Climb(const DocumentTable<Value>& table, Value& value, Currency& currency)
{
    for (const UpgradeStep<Value>& row : *table) {
        if (row.Value <= value)
            continue;
        if (row.Cost.IsZero() || !Pay(currency, row.Cost))
            return;
        value = row.Value;
    }
}

// The levels up to a vehicle's next gain in damage.
struct LevelUp {
    LevelUp(VehicleModel& vehicle, const CampaignData& data)
        : vehicle(&vehicle), level(VehicleGameDesign::CalculateNextUpgradeLevel(vehicle.CampaignLevel)),
          price(vehicle.GameDesign.CalculateCampaignLevelsCost(vehicle.CampaignLevel, level))
    {
        for (const GunTemplate& gun : data.FindPlayerVehicle(vehicle.VehicleType)->guns)
            worth += BigNumber::Ratio(vehicle.GameDesign.CalculateCampaignDamage(level, gun.id), price) /
                     gun.baseReloadSpeed;
    }

    VehicleModel* vehicle;
    int level;
    BigNumber price;
    // Damage per second and coin.
    double worth = 0;
};

} // namespace

bool Purchases::BuildStages(Army& army)
{
    VehiclePartModel* best = nullptr;
    double bestYield = 0;
    for (VehicleModel& vehicle : std::span(army.vehicles).first(army.owned)) {
        for (VehiclePartModel& part : vehicle.Parts) {
            if (part.IsFinished() || !vehicle.MeetsAllRequirements(part))
                continue;
            const double yield =
                BigNumber::Ratio(part.CalculateAddedProduction(1), part.CalculateBuildCost(1));
            if (yield > bestYield) {
                best = &part;
                bestYield = yield;
            }
        }
    }
    if (!best)
        return false;
    BigNumber money = army.cash.Amount;
    int stages = best->CalculateBuildAmount(money);
    if (BigNumber::Ratio(money, army.cash.Amount) > SMALL_CHANGE)
        stages = std::min(stages, STAGES_PER_PRESS);
    if (stages == 0 || !Pay(army.cash, best->CalculateBuildCost(stages)))
        return false;
    army.cash.BaseProduction += best->CalculateAddedProduction(stages);
    best->SetStage(best->Stage() + stages);
    return true;
}

void Purchases::BuyOfflineCash(Army& army)
{
    Climb(GameDesign::OFFLINE_CASH_MULTIPLIER, army.cash.OfflineProductionModifier, army.cash);
    Climb(GameDesign::OFFLINE_CASH_TIME, army.cash.OfflineMaxTime, army.cash);
}

bool Purchases::BuyVehicle(Army& army)
{
    const VehicleModel& vehicle = army.vehicles.at(army.owned);
    if (!Pay(army.coins, vehicle.GameDesign.PriceCoins))
        return false;
    if (army.owned++ >= CampaignTeam::TOTAL_TEAM_SLOTS)
        army.team.RemoveFromTeam(army.vehicles.front().VehicleType);
    army.team.AddToTeam(vehicle.VehicleType);
    return true;
}

bool Purchases::BuyUpgrades(Army& army, const CampaignData& data, bool savesForVehicle)
{
    Climb(GameDesign::OFFLINE_COIN_MULTIPLIER, army.coins.OfflineProductionModifier, army.coins);
    Climb(GameDesign::OFFLINE_COIN_TIME, army.coins.OfflineMaxTime, army.coins);

    const auto buy = [&](const BigNumber& price) {
        const bool isTooDear = savesForVehicle && price * VEHICLE_PRICES_PER_UPGRADE >
                                                      army.vehicles.at(army.owned).GameDesign.PriceCoins;
        return !isTooDear && Pay(army.coins, price);
    };
    bool isStronger = false;
    const auto& taps = *GameDesign::TAP_TO_ATTACK;
    for (; army.tapLevel + 1 < std::ssize(taps) && buy(taps[army.tapLevel + 1].Cost); ++army.tapLevel)
        isStronger = true;

    std::vector<LevelUp> offers;
    for (const VehicleType type : army.team.FilledSpots())
        offers.emplace_back(army.Model(type), data);
    // The best offer is waited for, so that no coins go into a vehicle that has fallen behind.
    for (;; isStronger = true) {
        LevelUp& best = *std::ranges::max_element(offers, {}, &LevelUp::worth);
        if (!buy(best.price))
            return isStronger;
        best.vehicle->CampaignLevel = best.level;
        best = LevelUp(*best.vehicle, data);
    }
}

#include "pacing/Army.h"

#include "vehicles/design/GameDesign.h"

#include <algorithm>

namespace {

// No boost is ever used.
const FreeBoost NO_BOOST{0, 1, 0min, 0};

} // namespace

Army::Army() : cash(clock, {.freeBoost = NO_BOOST}), coins(clock, {.freeBoost = NO_BOOST})
{
    for (const VehicleType type : BUILDABLE_VEHICLES)
        vehicles.emplace_back(*GameDesign::VEHICLES_BY_TYPE().at(type));
    team.AddToTeam(VehicleType::PANZER1);

    cash.Amount = GameDesign::DEFAULT_CASH;
    cash.BaseProduction = 1;
    cash.OfflineMaxTime = GameDesign::OFFLINE_CASH_TIME->front().Value;
    cash.OfflineProductionModifier = GameDesign::OFFLINE_CASH_MULTIPLIER->front().Value;
    coins.Amount = GameDesign::DEFAULT_COINS;
    coins.OfflineMaxTime = GameDesign::OFFLINE_COIN_TIME->front().Value;
    coins.OfflineProductionModifier = GameDesign::OFFLINE_COIN_MULTIPLIER->front().Value;
}

void Army::EquipLike(const Army& other)
{
    owned = other.owned;
    team = other.team;
    tapLevel = other.tapLevel;
    for (const VehicleModel& source : other.vehicles) {
        VehicleModel& vehicle = Model(source.VehicleType);
        vehicle.CampaignLevel = source.CampaignLevel;
        for (std::size_t i = 0; i < source.Parts.size(); ++i)
            vehicle.Parts[i].SetStage(source.Parts[i].Stage());
    }
}

VehicleModel& Army::Model(VehicleType type)
{
    return *std::ranges::find(vehicles, type, &VehicleModel::VehicleType);
}

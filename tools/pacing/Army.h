#pragma once

#include "core/currency/Currency.h"
#include "vehicles/models/VehicleModel.h"
#include "workshop/team/CampaignTeam.h"

// All that a simulated player owns. It starts as a new game does.
struct Army {
    Army();

    // Takes over the other's vehicles, team and tap, but not its money.
    void EquipLike(const Army& other);
    VehicleModel& Model(VehicleType type);
    // The vehicles are bought in their order.
    const VehicleModel& Newest() const { return vehicles[owned - 1]; }

    ManualClock clock;
    SerializedCurrency cash, coins;
    std::vector<VehicleModel> vehicles;
    std::size_t owned = 1;
    CampaignTeam team;
    int tapLevel = 0;
};

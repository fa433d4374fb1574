#pragma once

#include "vehicles/design/VehicleType.h"

#include <array>
#include <vector>

// The vehicles that fight in the campaign, on a grid of three by three counted row by row from the front.
// COMING_SOON marks an empty slot. Whoever moves a vehicle empties its old slot.
class CampaignTeam {
public:
    static constexpr int TOTAL_TEAM_SLOTS = 9;

    void Empty() { team.fill(VehicleType::COMING_SOON); }

    // Takes the first empty slot. False when there is none.
    bool AddToTeam(VehicleType vehicle);
    // Throws std::out_of_range for a position off the grid.
    void AddToTeamAtPosition(int position, VehicleType vehicle);
    void RemoveFromTeam(VehicleType vehicle);
    void EmptySpot(int position);

    VehicleType VehicleAtPosition(int position) const;
    // -1 for a vehicle that is not in the team.
    int GetVehiclePosition(VehicleType vehicle) const;
    std::vector<VehicleType> FilledSpots() const;

private:
    std::array<VehicleType, TOTAL_TEAM_SLOTS> team{};
};

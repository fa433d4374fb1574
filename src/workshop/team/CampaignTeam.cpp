/*
 * Keeps the team as a fixed array in which COMING_SOON stands for an empty slot. Adding, removing
 * and looking up all rest on GetVehiclePosition, which finds the first match. EmptySpot and
 * VehicleAtPosition log a position off the grid and carry on.
 */
#include "workshop/team/CampaignTeam.h"

#include "engine/log/Log.h"

#include <algorithm>
#include <string>

namespace {

bool CheckPosition(int position)
{
    if (position >= 0 && position < CampaignTeam::TOTAL_TEAM_SLOTS)
        return true;
    Log::Error("Position out of bounds: " + std::to_string(position));
    return false;
}

} // namespace

bool CampaignTeam::AddToTeam(VehicleType vehicle)
{
    // Looking for the empty mark gives the first free slot. The vehicle itself is not looked for,
    // so one already in the team would take a second slot.
    const int position = GetVehiclePosition(VehicleType::COMING_SOON);
    if (position < 0)
        return false;
    team[position] = vehicle;
    return true;
}

void CampaignTeam::AddToTeamAtPosition(int position, VehicleType vehicle)
{
    team.at(position) = vehicle;
}

void CampaignTeam::RemoveFromTeam(VehicleType vehicle)
{
    if (const int position = GetVehiclePosition(vehicle); position >= 0)
        EmptySpot(position);
}

void CampaignTeam::EmptySpot(int position)
{
    if (CheckPosition(position))
        team[position] = VehicleType::COMING_SOON;
}

VehicleType CampaignTeam::VehicleAtPosition(int position) const
{
    return CheckPosition(position) ? team[position] : VehicleType::COMING_SOON;
}

int CampaignTeam::GetVehiclePosition(VehicleType vehicle) const
{
    const auto slot = std::ranges::find(team, vehicle);
    return slot == team.end() ? -1 : static_cast<int>(slot - team.begin());
}

std::vector<VehicleType> CampaignTeam::FilledSpots() const
{
    std::vector<VehicleType> vehicles(team.begin(), team.end());
    // The order of the grid stays but the positions are lost: a vehicle in slot 0 and one in slot
    // 4 come back as elements 0 and 1.
    std::erase(vehicles, VehicleType::COMING_SOON);
    return vehicles;
}

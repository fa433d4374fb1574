#pragma once

#include "vehicles/design/VehicleType.h"

#include <functional>
#include <string_view>

struct CampaignData;
class CampaignTeam;
class Chance;
class Currency;
class VehicleModel;

// What a battle asks of the campaign around it. As it stands, it is silent and does nothing.
class BattleHost {
public:
    virtual ~BattleHost() = default;

    virtual int TapToAttackLevel() const { return 0; }

    virtual void PlaySound(std::string_view /*name*/) {}
    virtual void PlayRandomSound(std::string_view /*name*/) {}

    // Called in every frame in which the objective is complete, the second only with auto-advance. Either may
    // clear or restart the level, but not destroy it.
    virtual void OnLevelComplete() {}
    virtual void OpenNextLevel() {}

    // The screen is asked for in every frame in which the whole team is dead.
    virtual bool IsDeathScreenShown() const { return false; }
    virtual void ShowDeathScreen() {}

    // The player tapped one of the team.
    virtual void OpenVehicleSelect(VehicleType) {}
};

// Everything outside a battle that it reads or changes. All of it outlives the battle.
struct BattleContext {
    const CampaignData& data;
    CampaignTeam& team;
    std::function<VehicleModel&(VehicleType)> vehicleModel;
    Currency& coins;
    Chance& chance;
    BattleHost& host;
};

#pragma once

#include "vehicles/design/GameDesign.h"

// The tables that a campaign document fills, gone again, as before any document was read.
inline void ForgetCampaignTables()
{
    GameDesign::TAP_TO_ATTACK.reset();
    GameDesign::OFFLINE_COIN_MULTIPLIER.reset();
    GameDesign::OFFLINE_COIN_TIME.reset();
    for (const auto& design : GameDesign::VEHICLES()) {
        design->BaseCampaignDamage.clear();
        design->UpgradeDamageIncrease.clear();
    }
}

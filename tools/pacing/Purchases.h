#pragma once

#include "campaign/data/CampaignData.h"
#include "pacing/Army.h"

// How the simulated player spends. Nothing that takes crystals or an advertisement is ever bought.
namespace Purchases {

// One press in the build shop, on the part that pays for itself soonest. False when it cannot be afforded.
bool BuildStages(Army& army);
void BuyOfflineCash(Army& army);

// Buys the next vehicle if it can. When the grid is full, it takes the oldest one's place.
bool BuyVehicle(Army& army);
// Tap, offline and level upgrades. A player who saves for a vehicle leaves those that cost nearly as much.
// Tells whether the team has grown stronger.
bool BuyUpgrades(Army& army, const CampaignData& data, bool savesForVehicle);

} // namespace Purchases

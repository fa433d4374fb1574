#pragma once

#include "content/campaign/LevelPlan.h"

// The campaign document: every number of the player's vehicles, the levels and the upgrades.
Json WriteDocument(const Json& design);

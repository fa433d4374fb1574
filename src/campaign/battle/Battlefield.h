#pragma once

#include "campaign/battle/BattleContext.h"
#include "campaign/battle/BattleEffects.h"
#include "campaign/battle/Bullet.h"
#include "campaign/battle/CoinReward.h"

#include <vector>

// What the vehicles of one battle share: the world outside, and all that they leave on the field.
struct Battlefield : BattleContext {
    BattleEffects effects;
    std::vector<Bullet> bullets;
    std::vector<CoinReward> prizes;
};

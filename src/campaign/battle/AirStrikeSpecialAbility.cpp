/*
 * Counts a cooldown down by frame time; using the ability adds to it and empties the field of
 * enemies.
 */
#include "campaign/battle/AirStrikeSpecialAbility.h"

#include "campaign/battle/LevelController.h"

#include <algorithm>

void AirStrikeSpecialAbility::Update(float frameTime)
{
    // Stopping at zero keeps idle time from shortening the next cooldown.
    timeTillAvailable = std::max(timeTillAvailable - frameTime, 0.f);
}

void AirStrikeSpecialAbility::Use(LevelController& level)
{
    timeTillAvailable += prefab.coolDownTime;
    level.DestroyAllEnemies();
}

#pragma once

#include "engine/sound/AudioManager.h"
#include "workshop/animations/AnimationPool.h"

// The sight and sound of a window's coins being collected.
inline void PlayCoinShower()
{
    AudioManager::Instance()->PlaySound("CollectCoinsSound");
    AnimationPool::Instance()->PlayEmitAnimation("CoinAnimation");
}

/*
 * Sets the scale on the engine's clock and reads it back, so that `timeScale` shows what the clock
 * holds.
 */
#include "app/developer/SpeedUp.h"

#include "engine/Engine.h"

void SpeedUp::SetTimeScale(float scale)
{
    Engine::Get().clock.SetTimeScale(scale);
    ShowTimeScale();
}

void SpeedUp::ShowTimeScale()
{
    timeScale = Engine::Get().clock.TimeScale();
}

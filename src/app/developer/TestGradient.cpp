/*
 * Moves the cutoff by the frame's time, turning round and pausing at either end.
 */
#include "app/developer/TestGradient.h"

#include <algorithm>

void TestGradient::OnFrame()
{
    float time = FrameTime();
    if (restLeft > 0) {
        // What a rest leaves of the frame goes into the sweep: 0.1 of rest in a frame of 0.3
        // leaves 0.2 of motion.
        const float rest = std::min(restLeft, time);
        restLeft -= rest;
        time -= rest;
    }
    if (time > 0 && restLeft <= 0) {
        cutoff = std::clamp(cutoff + direction * SPEED * time, 0.0F, 1.0F);
        // The clamp gives exactly 0 or 1 at an end, so comparing for equality works.
        if (cutoff == 0 || cutoff == 1) {
            direction = cutoff == 0 ? 1 : -1;
            restLeft = REST;
        }
    }
    if (m)
        m->setProperty("_Cutoff", cutoff);
}

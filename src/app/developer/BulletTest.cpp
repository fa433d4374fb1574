/*
 * Tests an item against its target in OnFrame; having no target counts as a miss.
 */
#include "app/developer/BulletTest.h"

#include "engine/geometry/TransformExtensions.h"

void BulletTest::OnFrame()
{
    isHit = target && TransformExtensions::CheckForOverlaps(*this, *target);
    Log::Info(isHit ? "Hit" : "Miss");
}

/*
 * Recomputes both readouts in every frame, each only when the items it needs are set.
 */
#include "app/developer/DistanceTest.h"

#include "engine/Engine.h"
#include "engine/geometry/TransformExtensions.h"

#include <QLineF>

using TransformExtensions::GetWorldSpaceRect;

void DistanceTest::OnFrame()
{
    if (t1 && t2) {
        const double distance =
            QLineF(GetWorldSpaceRect(*t1).center(), GetWorldSpaceRect(*t2).center()).length();
        display = fmt::format("{}m", static_cast<float>(distance));
    }
    if (splashZone) {
        // The radius grows with the stage: 10 on a stage 960 wide becomes 20, so the zone is 40
        // across.
        const double radius = splashRadius * Engine::Get().stage.width / REFERENCE_WIDTH;
        splashZone->setSize({2 * radius, 2 * radius});
    }
}

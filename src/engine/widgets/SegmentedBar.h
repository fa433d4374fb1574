/*
 * Rounds progress down to whole segments: with five of them, 0.5 gives 2.5 and fills 2, while 1
 * fills all 5.
 */
#pragma once

#include "engine/scene/Component.h"

#include <algorithm>

// A bar that fills in whole segments.
class SegmentedBar : public Component {
    Q_OBJECT
    QML_ELEMENT

    SCENE_DATA(int, segmentCount, 5)

    STATE(int, filledSegments)

public:
    void SetProgress(float progress)
    {
        filledSegments =
            static_cast<int>(static_cast<float>(segmentCount) * std::clamp(progress, 0.0f, 1.0f));
    }
};

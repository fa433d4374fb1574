#pragma once

#include "workshop/ads/UIWatchAdButton.h"
#include "workshop/timewarp/TimeWarpOffer.h"

// The panel of the warp for an advertisement. It hides itself when it is used; its window shows it again.
class UITimeWarpPaidWindow : public TimeWarpOffer {
    Q_OBJECT
    QML_ELEMENT

    SCENE_DATA(UIWatchAdButton*, watchAdButton)

public:
    // Both carry the duration.
    GenericGameEvent<int> OnAdStart;
    GenericGameEvent<int> OnAdWatched;

private:
    void OnCreate() override;
};

#pragma once

#include "engine/scene/Component.h"

// Shows what a blitz has won, and grants it when it is closed.
class UIBlitzResultWindow : public Component {
    Q_OBJECT
    QML_ELEMENT

    // Seconds of production.
    SCENE_DATA(int, timeWarpDuration)

    STATE(bool, grantSecondPrize)

public:
    Q_INVOKABLE void Close();
    void GrantBoost();
    void GrantTimeWarp();

Q_SIGNALS:
    void boostGranted();

private:
    void OnCreate() override;
};

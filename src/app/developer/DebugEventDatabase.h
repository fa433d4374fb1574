#pragma once

#include "engine/scene/Scene.h"

// Logs what the cloud holds of the first event, each time it is enabled.
class DebugEventDatabase : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr char NODE[] = "events/0";

private:
    void OnEnable() override;
};

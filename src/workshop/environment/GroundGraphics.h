#pragma once

#include "engine/scene/Scene.h"

// What the yard's signs and the painted circle say about the shown vehicle.
class GroundGraphics : public Component {
    Q_OBJECT
    QML_ELEMENT

    STATE(QString, nameText)
    STATE(QString, progressText)
    STATE(float, fillAmount)

private:
    void OnFrame() override;

    Memo<std::string> shownName;
    Memo<int> shownPercent;
};

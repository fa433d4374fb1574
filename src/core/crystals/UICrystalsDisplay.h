#pragma once

#include "engine/scene/Component.h"

// Shows the crystal balance, which the CrystalsController writes into it.
class UICrystalsDisplay : public Component {
    Q_OBJECT
    QML_ELEMENT

    STATE(QString, _text)

private:
    void OnCreate() override;
};

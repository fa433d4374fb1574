/*
 * Switches two items in opposite directions, so that one shows while the other is hidden. Both
 * must be set before OnCreate applies defaultState.
 */
#pragma once

#include "engine/scene/Component.h"

// Shows one of two items.
class BinaryObject : public Component {
    Q_OBJECT
    QML_ELEMENT

    SCENE_DATA(bool, defaultState)
    SCENE_DATA(QQuickItem*, trueState)
    SCENE_DATA(QQuickItem*, falseState)

public:
    void SetState(bool state)
    {
        trueState->setVisible(state);
        falseState->setVisible(!state);
    }

private:
    void OnCreate() override { SetState(defaultState); }
};

#pragma once

#include "campaign/hud/UIUltimateButton.h"

// Shows a button for each kind of ultimate that a vehicle has opened.
class UIUltimatePanel : public Component {
    Q_OBJECT
    QML_ELEMENT

    SCENE_DATA(UIUltimateButton*, airstrikeButton)
    SCENE_DATA(UIUltimateButton*, artilleryButton)

public:
    void UpdateActiveButtons();

private:
    void OnEnable() override { UpdateActiveButtons(); }
};

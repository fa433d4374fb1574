#pragma once

#include "campaign/hud/SpecialAbilityButton.h"

#include <QQmlComponent>

// Shows the special abilities of the vehicles that the player owns.
class CampaignSpecialAbilitiesManager : public Component {
    Q_OBJECT
    QML_ELEMENT

    SCENE_DATA(QQmlComponent*, buttonPrefab)
    SCENE_DATA(QQuickItem*, buttonsRoot)

private:
    void OnEnable() override;

    std::vector<SpecialAbilityButton*> specialAbilityButtons;
};

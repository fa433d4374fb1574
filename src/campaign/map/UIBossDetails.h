#pragma once

#include "engine/scene/Component.h"

// Names the boss of a level and its reward.
class UIBossDetails : public Component {
    Q_OBJECT
    QML_ELEMENT

    SCENE_DATA(int, levelId)

    STATE(QString, levelName)
    STATE(QString, bossName)
    STATE(QString, bossReward)

private:
    void OnCreate() override
    {
        connect(this, &UIBossDetails::levelIdChanged, this, &UIBossDetails::OnEnable);
    }
    void OnEnable() override;
};

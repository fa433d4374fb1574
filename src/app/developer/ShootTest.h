#pragma once

#include "engine/scene/Scene.h"

// Places an enemy in its spawn zone, at a chosen x, to try out where enemies may appear.
class ShootTest : public Component {
    Q_OBJECT
    QML_ELEMENT

    SCENE_DATA(QQuickItem*, enemy)
    SCENE_DATA(QQuickItem*, enemySpawnZone)
    // The centre's x in the enemy's parent, as minSpawnX and maxSpawnX are.
    SCENE_DATA(double, newEnemySpawnX)
    SCENE_DATA(bool, respawnEnemy)

    // How far the enemy's centre may go without leaving the zone.
    STATE(double, minSpawnX)
    STATE(double, maxSpawnX)

private:
    QRectF Zone() const;

    void OnCreate() override;
    void OnFrame() override;
};

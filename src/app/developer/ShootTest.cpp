/*
 * Works out once, at creation, how far the enemy's centre may go, and later moves the enemy
 * whenever `respawnEnemy` is set.
 */
#include "app/developer/ShootTest.h"

// In the enemy's parent, where it is moved.
QRectF ShootTest::Zone() const
{
    return enemySpawnZone->mapRectToItem(enemy->parentItem(), QRectF({}, enemySpawnZone->size()));
}

void ShootTest::OnCreate()
{
    if (!enemy || !enemySpawnZone || !enemy->parentItem())
        return;
    const QRectF zone = Zone();
    const double enemyWidth = enemy->width();
    // A zone from 0 to 200 and an enemy 40 wide give 20 to 180.
    minSpawnX = zone.center().x() - zone.width() / 2 + enemyWidth / 2;
    maxSpawnX = zone.center().x() + zone.width() / 2 - enemyWidth / 2;
}

void ShootTest::OnFrame()
{
    // The exchange comes first, so a request is used up even when an item is missing.
    if (!std::exchange(respawnEnemy, false) || !enemy || !enemySpawnZone || !enemy->parentItem())
        return;
    const QPointF centre(newEnemySpawnX, Zone().center().y());
    // An item's position is its top-left corner, so half its size is taken off the centre.
    enemy->setPosition(centre - QPointF(enemy->width() / 2, enemy->height() / 2));
}

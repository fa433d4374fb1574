#pragma once

#include "campaign/battle/CampaignVehicle.h"

// Drives down the field firing ahead, stops at the line of defence to take aim, and leaves coins when it
// dies.
class CampaignEnemyVehicle : public CampaignVehicle {
public:
    static constexpr float MOVE_DELAY_ON_CLICK = 0.5f;

    // The serial counts the enemies spawned before this one.
    CampaignEnemyVehicle(const EnemyTemplate& prefab, Vec2 position, int serial, Battlefield& field);

    const EnemyTemplate& Prefab() const { return prefab; }
    int Serial() const { return serial; }
    // Whether it drove in the last frame. The ground carries it along either way.
    bool IsDriving() const { return moveToTarget && clickMoveDelay <= 0 && prefab.speedMagnitude != 0; }
    bool ReachedLineOfAttack() const;
    bool ReachedLineOfDefense() const;

    void Update(float frameTime, std::span<CampaignVehicle* const> targets);
    // However long the frame, this leaves it on the field and no further than the line of defence.
    void MoveBy(Vec2 step);
    void ApplyClickDamage();

private:
    void OnDeath() override;
    void Drive(float frameTime);

    const EnemyTemplate& prefab;
    int serial;
    bool moveToTarget = false;
    float clickMoveDelay = 0;
};

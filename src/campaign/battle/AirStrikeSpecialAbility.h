#pragma once

#include "campaign/data/WeaponTemplates.h"

class LevelController;

// A vehicle's special ability, behind its button: it destroys every enemy on the field and then cools down.
class AirStrikeSpecialAbility {
public:
    explicit AirStrikeSpecialAbility(const SpecialAbilityTemplate& prefab) : prefab(prefab) {}

    VehicleType Type() const { return prefab.vehicleType; }
    float CoolDownTime() const { return prefab.coolDownTime; }
    float TimeTillAvailable() const { return timeTillAvailable; }
    bool IsAvailable() const { return timeTillAvailable <= 0; }

    void Update(float frameTime);
    void Use(LevelController& level);

private:
    SpecialAbilityTemplate prefab;
    float timeTillAvailable = 0;
};

#pragma once

#include "campaign/data/WeaponTemplates.h"

struct Battlefield;

// A special attack under way. It takes its strength from one vehicle's design and level.
class Ultimate {
public:
    // Bounds on what a document may ask for.
    static constexpr float MIN_DURATION = 0.1f;
    static constexpr float MAX_AMOUNT = 200;

    Ultimate(const UltimateTemplate& prefab, const VehicleGameDesign& vehicle, Battlefield& field);
    virtual ~Ultimate() = default;
    Ultimate(const Ultimate&) = delete;
    Ultimate& operator=(const Ultimate&) = delete;

    UltimateType Type() const { return prefab.ultimateType; }
    // From 0 to 1 over its duration.
    float Progress() const;
    // Where the next bomb will land.
    Vec2 NextTarget() const { return nextTarget; }

    virtual bool IsOver() const = 0;
    virtual void Update(float frameTime) = 0;

protected:
    void DropBomb();

    const float duration;
    const float amount;
    float timeTraveled = 0;

private:
    Vec2 ChooseTarget();

    const UltimateTemplate& prefab;
    const VehicleGameDesign& vehicle;
    Battlefield& field;
    Vec2 nextTarget;
};

// A plane crosses from right to left and drops bombs while it is over the field.
class Airstrike : public Ultimate {
public:
    Airstrike(const UltimateTemplate& prefab, const VehicleGameDesign& vehicle, Battlefield& field);

    Vec2 PlanePosition() const;

    bool IsOver() const override { return Progress() >= 1; }
    void Update(float frameTime) override;

private:
    int bombsDropped = 0;
};

// A number of shells, evenly spread over the duration.
class Artillery : public Ultimate {
public:
    using Ultimate::Ultimate;

    // From 0 after a shell to 1 when the next one lands.
    float ShellProgress() const { return Progress() * amount - static_cast<float>(shotsFired); }

    bool IsOver() const override { return shotsFired >= static_cast<int>(amount); }
    void Update(float frameTime) override;

private:
    int shotsFired = 0;
};

#pragma once

#include "campaign/data/WeaponTemplates.h"
#include "core/numbers/BigNumber.h"

#include <span>

class BattleEffects;
class CampaignVehicle;

enum class Side { PLAYER, ENEMY };

// Flies to a point. It goes off on the first vehicle in its way, or else where it was aimed.
class Bullet {
public:
    struct Charge {
        BigNumber damage;
        float splashRadius = 0;
        // Whose bullet it is. It hurts only the other side.
        Side side{};
    };

    Bullet(const BulletTemplate& prefab, Charge charge, Vec2 position, Vec2 targetPosition);
    // Aimed at where the vehicle is now.
    Bullet(const BulletTemplate& prefab, Charge charge, Vec2 position, const CampaignVehicle& target);

    // From now on it flies at wherever the vehicle is, for as long as the vehicle is among its potential
    // targets, and then on to where it was seen last.
    void Follow(const CampaignVehicle& vehicle) { followed = &vehicle; }

    const BulletTemplate& Prefab() const { return *prefab; }
    Side Owner() const { return charge.side; }
    Vec2 Position() const { return position; }
    float Angle() const { return angle; }
    float DistanceFlown() const { return distanceFlown; }
    bool IsTargetReached() const { return isTargetReached; }

    void Update(float frameTime, std::span<CampaignVehicle* const> potentialTargets, BattleEffects& effects);

private:
    void FollowTarget(std::span<CampaignVehicle* const> potentialTargets);
    CampaignVehicle* FindOverlapped(std::span<CampaignVehicle* const> potentialTargets) const;
    void OnTargetReached(CampaignVehicle* target, std::span<CampaignVehicle* const> potentialTargets);
    void ShowImpact(BattleEffects& effects) const;

    const BulletTemplate* prefab;
    Charge charge;
    Vec2 position;
    Vec2 targetPosition;
    // Only compared with the potential targets, which are alive in the frame, never reached through.
    const CampaignVehicle* followed = nullptr;
    float angle;
    float distanceFlown = 0;
    bool isTargetReached = false;
};

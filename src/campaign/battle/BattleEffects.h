#pragma once

#include "campaign/data/WeaponTemplates.h"
#include "core/numbers/BigNumber.h"

#include <deque>

// Something that happened a moment ago and is still to be seen. It changes nothing in the fight.
struct BattleEffect {
    enum class Kind { IMPACT, BLAST, EXPLOSION, SCORCH, TAP, ENEMY_DAMAGE, PLAYER_DAMAGE, FLASH };

    float Duration() const;
    bool IsDamage() const { return kind == Kind::ENEMY_DAMAGE || kind == Kind::PLAYER_DAMAGE; }

    Kind kind{};
    Vec2 position;
    float radius = 0;
    // What was lost, for the two kinds of damage. Losses at one place and moment are added up, to stay
    // legible.
    BigNumber amount;
    float age = 0;
    // Tells effects of one kind apart, so that no two look alike.
    unsigned serial = 0;
};

// The effects on the field, oldest first.
class BattleEffects {
public:
    static constexpr std::size_t MAX_EFFECTS = 400;

    const std::deque<BattleEffect>& All() const { return effects; }

    void Add(BattleEffect effect);
    void Update(float frameTime);
    // Carries along whatever lies on the ground.
    void Scroll(float distance);
    void Clear() { effects.clear(); }

private:
    std::deque<BattleEffect> effects;
    unsigned added = 0;
};

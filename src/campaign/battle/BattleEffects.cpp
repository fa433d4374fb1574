/*
 * Holds the effects to be seen, from being added until their duration is over. New ones go to the
 * back and all age by the same frame time, so those added at age 0 stay in order of age. Add
 * relies on that order both to merge damage and to make room.
 */
#include "campaign/battle/BattleEffects.h"

namespace {

constexpr float SAME_MOMENT = 0.2f;
constexpr float SAME_PLACE = 26;

} // namespace

float BattleEffect::Duration() const
{
    switch (kind) {
    case Kind::IMPACT: return 0.25f;
    case Kind::TAP: return 0.35f;
    case Kind::ENEMY_DAMAGE:
    case Kind::PLAYER_DAMAGE:
    case Kind::BLAST:
    case Kind::FLASH: return 0.7f;
    case Kind::EXPLOSION: return 1.53f;
    case Kind::SCORCH: return 9;
    }
    return 0;
}

void BattleEffects::Add(BattleEffect effect)
{
    // Searching from the newest lets the loop end at the first effect that is too old. Effects
    // other than damage skip it.
    for (auto recent = effects.rbegin();
         effect.IsDamage() && recent != effects.rend() && recent->age < SAME_MOMENT; ++recent) {
        if (recent->kind == effect.kind && (recent->position - effect.position).Length() < SAME_PLACE) {
            // The merged loss keeps the place and age of the first: 5 and then 7 nearby show as
            // one 12, which lasts no longer than the 5 would have.
            recent->amount += effect.amount;
            return;
        }
    }
    if (effects.size() == MAX_EFFECTS)
        effects.pop_front();
    effect.serial = ++added;
    effects.push_back(std::move(effect));
}

void BattleEffects::Update(float frameTime)
{
    for (BattleEffect& effect : effects)
        effect.age += frameTime;
    // Durations differ by kind, so an expired effect can lie behind one that still lasts, and the
    // whole list is checked.
    std::erase_if(effects, [](const BattleEffect& effect) { return effect.age >= effect.Duration(); });
}

void BattleEffects::Scroll(float distance)
{
    for (BattleEffect& effect : effects)
        if (effect.kind != BattleEffect::Kind::PLAYER_DAMAGE)
            effect.position.y += distance;
}

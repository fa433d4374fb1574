/*
 * Turns the state of a battle into sprite draws, working out each size, place and opacity afresh
 * from an age, a progress or a phase. Nothing is stored between calls, and what looks random is
 * hashed from the effect's serial, so painting the same moment twice gives the same picture. Most
 * methods cut a progress into stages with Between, shape it with EaseOut and hand round sprites to
 * Blot. Within a method the order of the draws matters, since later ones cover earlier ones.
 */
#include "campaign/field/EffectPainter.h"

#include "campaign/field/FieldSprites.h"

using namespace FieldSprites;
using Kind = BattleEffect::Kind;
using SpriteArt::Finish;

namespace {

// More than these at once cannot be read, or told apart.
constexpr int MAX_DAMAGE_NUMBERS = 24;
constexpr int MAX_HITS = 24;

constexpr SpriteCanvas::Lettering ENEMY_DAMAGE_TEXT{0xfffff3d0, 26};
constexpr SpriteCanvas::Lettering PLAYER_DAMAGE_TEXT{0xffff7a5c, 24};
constexpr SpriteCanvas::Lettering PRIZE_TEXT{0xffffd45a, 22};

// From 0 to 1, and always the same for one effect and one index.
float Scatter(const BattleEffect& effect, int index)
{
    // The unsigned products wrap round on purpose, which mixes serial and index. Only the top 16
    // bits are kept, so the result has 65536 steps and can be exactly 0 or 1.
    std::uint32_t bits = effect.serial * 2654435761u + static_cast<std::uint32_t>(index) * 40503u;
    bits = (bits ^ (bits >> 15)) * 2246822519u;
    return static_cast<float>(bits >> 16) / 0xffff;
}

// The index-th of so many directions all round, each a little off.
float Heading(const BattleEffect& effect, int index, int count)
{
    // Index 0 of Scatter turns the whole fan, and index + 1 shifts one direction within its own
    // sector, so neighbours never swap places. For index 1 of 4 with a shift of 0.5, that is 1.5 /
    // 4 of a circle, or 135 degrees, plus the common turn.
    return 360 * (Scatter(effect, 0) +
                  (static_cast<float>(index) + Scatter(effect, index + 1)) / static_cast<float>(count));
}

// An angle of 0 points up the screen, towards negative y.
Vec2 Along(float angle, float distance)
{
    return Vec2{0, -distance}.Rotated(angle);
}

// How far the progress has come between two marks, from 0 to 1.
float Between(float progress, float from, float to)
{
    // The two marks must differ, or this divides by zero. Between(0.85, 0.7, 1) is 0.5.
    return std::clamp((progress - from) / (to - from), 0.f, 1.f);
}

// Quick at first and slow at the end: half the progress already gives 0.875.
float EaseOut(float progress)
{
    const float left = 1 - progress;
    return 1 - left * left * left;
}

// Rounding down, not towards zero, keeps a negative phase in range too: -0.25 gives 0.75.
float Fraction(double phase)
{
    return static_cast<float>(phase - std::floor(phase));
}

float ProgressOf(const BattleEffect& effect)
{
    return effect.age / effect.Duration();
}

bool IsHit(const BattleEffect& effect)
{
    return effect.kind == Kind::IMPACT || effect.kind == Kind::BLAST;
}

// Rockets and all other looks count as 1.
float CalibreOf(BulletLook look)
{
    return look == BulletLook::TRACER ? 0.5f : look == BulletLook::HEAVY_SHELL ? 1.45f : 1;
}

} // namespace

void EffectPainter::PaintScorchMarks(const BattleEffects& effects)
{
    // A mark stays at full strength for half its life and then fades out.
    for (const BattleEffect& effect : effects.All())
        if (effect.kind == Kind::SCORCH)
            Blot(SCORCH, effect.position, effect.radius, 1 - Between(ProgressOf(effect), 0.5f, 1),
                 Heading(effect, 0, 1));
}

void EffectPainter::PaintBursts(const BattleEffects& effects)
{
    // Counting first lets the loop pass over the earliest hits in the list and keep the last ones.
    // With 30 hits, the count runs from 30 down to 25 for six that are skipped, and the other 24
    // are drawn. Other kinds do not lower the count.
    auto hitsLeft = std::ranges::count_if(effects.All(), IsHit);
    for (const BattleEffect& effect : effects.All()) {
        if (IsHit(effect) && hitsLeft-- > MAX_HITS)
            continue;
        const float progress = ProgressOf(effect);
        switch (effect.kind) {
        case Kind::IMPACT: PaintImpact(effect, progress); break;
        case Kind::BLAST: PaintBlast(effect, progress); break;
        case Kind::EXPLOSION: PaintExplosion(effect, progress); break;
        case Kind::TAP:
            // The reticle closes in from 1.3 to 0.8 of the radius.
            Blot(RETICLE, effect.position, effect.radius * (1.3f - 0.5f * EaseOut(progress)),
                 2 - 2 * progress);
            PaintSparks(effect, TRACER, 5, effect.radius, progress);
            break;
        case Kind::FLASH:
            Blot(RING, effect.position, effect.radius * EaseOut(progress), 1 - progress);
            // Covers the whole view, and whatever was drawn before it. Halfway through, the
            // opacity is down to about 0.11.
            canvas.Fill(canvas.View(), 0xfffff0c8, 0.85f * (1 - EaseOut(progress)));
            break;
        default: break;
        }
    }
}

void EffectPainter::PaintDamageNumbers(const BattleEffects& effects)
{
    // Counts down as PaintBursts does, so the last numbers in the list are the ones that stay.
    auto left = std::ranges::count_if(effects.All(), &BattleEffect::IsDamage);
    for (const BattleEffect& effect : effects.All()) {
        if (!effect.IsDamage() || left-- > MAX_DAMAGE_NUMBERS)
            continue;
        const float progress = ProgressOf(effect);
        const float scale = 1.3f - 0.3f * Between(progress, 0, 0.2f);
        // The sideways shift, up to 12 either way, is fixed for each effect, so a number rises
        // straight and those of one spot spread out.
        const Vec2 drift{24 * Scatter(effect, 1) - 12, -8 - 76 * progress};
        canvas.Write(MathUtils::PrefixBigNumber(effect.amount),
                     effect.kind == Kind::PLAYER_DAMAGE ? PLAYER_DAMAGE_TEXT : ENEMY_DAMAGE_TEXT,
                     {effect.position + drift, 0, {scale, scale}, 1 - Between(progress, 0.7f, 1)});
    }
}

void EffectPainter::PaintBullet(const Bullet& bullet)
{
    const BulletLook look = bullet.Prefab().look;
    if (look == BulletLook::ROCKET) {
        // At most four puffs, at 30, 50, 70 and 90 behind the rocket, larger and fainter with
        // distance. The distance flown limits them, so none appears behind the place it was fired
        // from: after 60 there are two.
        for (float behind = 30; behind < std::min(bullet.DistanceFlown(), 110.f); behind += 20)
            Blot(DUST, bullet.Position() - Along(bullet.Angle(), behind), 5 + behind / 12,
                 1.2f - behind / 100);
        return canvas.Draw(ROCKET, {bullet.Position(), bullet.Angle()});
    }
    // The streak grows out of the muzzle.
    const Sprite& sprite = look == BulletLook::TRACER ? TRACER : SHELL;
    // A tracer's calibre of 0.5 is raised to 1 here, so only heavy shells are drawn wider.
    const float width = std::max(CalibreOf(look), 1.f);
    const float length = std::min(width, bullet.DistanceFlown() / sprite.size.y);
    canvas.Draw(sprite, {bullet.Position(), bullet.Angle(), {width, length}});
}

void EffectPainter::PaintMuzzleFlash(const Turret& gun, Vec2 vehiclePosition)
{
    const float progress = gun.ShootEffectAge() / Turret::SHOOT_EFFECT_TIME;
    if (progress >= 1)
        return;
    const Vec2 muzzle = vehiclePosition + gun.MuzzleOffset();
    const float calibre = CalibreOf(gun.BulletPrefab()->look);
    // Grows from 0.7 to 1.1 of the calibre while it fades.
    const float scale = calibre * (0.7f + 0.4f * EaseOut(progress));
    Blot(GLOW, muzzle, 30 * calibre, 1 - progress);
    canvas.Draw(MUZZLE_FLASH, {muzzle, gun.Angle(), {scale, scale}, 2 - 2 * progress});
}

void EffectPainter::PaintUltimate(const Ultimate& ultimate)
{
    if (const auto* airstrike = dynamic_cast<const Airstrike*>(&ultimate)) {
        // In a wide window, the ends of its flight are in view.
        const float opacity = 12 * std::min(ultimate.Progress(), 1 - ultimate.Progress());
        // The shadow goes first, offset and smaller, so that the plane seems to fly above it. The
        // opacity reaches 1 after a twelfth of the flight and falls again over the last twelfth.
        canvas.Draw(PLANE, {airstrike->PlanePosition() + Vec2{45, 110}, -90, {0.75f, 0.75f}, opacity},
                    Finish::SHADOW);
        canvas.Draw(PLANE, {airstrike->PlanePosition(), -90, {1, 1}, opacity});
    } else if (const auto* artillery = dynamic_cast<const Artillery*>(&ultimate)) {
        constexpr float INCOMING_ANGLE = 20;
        const float progress = artillery->ShellProgress();
        // The reticle shrinks from 56 to 30 in a quarter turn, while the shell comes down along a
        // slanted line and meets the target at progress 1. The shell begins to show at 0.4, when
        // it is still 540 away.
        Blot(RETICLE, ultimate.NextTarget(), 56 - 26 * progress, 3 * progress, 90 * progress);
        canvas.Draw(SHELL, {ultimate.NextTarget() - Along(INCOMING_ANGLE, 900 * (1 - progress)),
                            INCOMING_ANGLE,
                            {1.8f, 2.6f},
                            Between(progress, 0.4f, 0.7f)});
    }
}

void EffectPainter::PaintPrize(const CoinReward& prize, Vec2 counter)
{
    const float flown = prize.FlightProgress();
    // Taking the absolute sine of a full turn makes two hops, the second lower: about 34 high at
    // age 0.2 and 15 at 0.6. From 0.8 on the coin lies still.
    const float hop = std::abs(std::sin(Between(prize.Age(), 0, 0.8f) * 360 * Vec2::DEGREE)) * 44 *
                      (1 - Between(prize.Age(), 0, 0.9f));
    // It draws back a little before it darts off.
    const Vec2 position = Lerp(prize.Position(), counter, flown * flown * (2.2f * flown - 1.2f));
    const float size = Between(prize.Age(), 0, 0.15f);
    // The width swings between a quarter and the whole, so the coin seems to spin but never
    // vanishes edge-on.
    const Vec2 scale{size * (0.25f + 0.75f * std::abs(std::cos(prize.Age() * 3))), size};
    Blot(GLOW, position - Vec2{0, hop}, 26 * size, 0.5f);
    canvas.Draw(COIN, {position - Vec2{0, hop}, 0, scale});
    // The text does not hop with the coin, and is gone once a third of the flight is done.
    canvas.Write(
        prize.RewardText(), PRIZE_TEXT,
        {.position = position + Vec2{0, 25}, .opacity = Between(prize.Age(), 0.4f, 0.7f) - 3 * flown});
}

void EffectPainter::PaintBurningWreck(Vec2 position, double phase)
{
    constexpr int PUFFS = 4;
    // Five whole flickers and one whole turn fit in each phase, so the fire has no jump where the
    // phase wraps.
    const float flicker = Fraction(phase * 5);
    Blot(FIREBALL, position, 9 + 4 * std::abs(2 * flicker - 1), 1, 360 * Fraction(phase));
    for (int puff = 0; puff < PUFFS; ++puff) {
        // The puffs are a quarter of a cycle apart. Each has no opacity at age 0 and at age 1,
        // which hides its leap back to the wreck.
        const float age = Fraction(phase + static_cast<double>(puff) / PUFFS);
        Blot(SMOKE, position + Vec2{22, -52} * age, 9 + 18 * age, std::min(6 * age, 1 - age), 120 * age);
    }
}

void EffectPainter::PaintDust(Vec2 position, Vec2 drift, double phase)
{
    const float age = Fraction(phase);
    Blot(DUST, position + drift * age, 8 + 10 * age, std::min(4 * age, 0.7f * (1 - age)));
}

// Only for sprites as large as the round ones, since the scale comes from RADIUS: a radius of 48
// gives 1.5.
void EffectPainter::Blot(const Sprite& sprite, Vec2 position, float radius, float opacity, float angle)
{
    const float scale = radius / RADIUS;
    canvas.Draw(sprite, {position, angle, {scale, scale}, opacity});
}

void EffectPainter::PaintSparks(const BattleEffect& effect, const Sprite& sprite, int count, float reach,
                                float progress)
{
    const float scale = 1 - progress * progress;
    for (int spark = 0; spark < count; ++spark) {
        const float heading = Heading(effect, spark, count);
        const float distance = reach * (0.6f + 0.6f * Scatter(effect, spark + count)) * EaseOut(progress);
        // TRACER is recognised by its address, so a copy of it would be drawn at full length.
        const float length = &sprite == &TRACER ? scale / 2 : scale;
        canvas.Draw(sprite, {effect.position + Along(heading, distance), heading, {scale, length}});
    }
}

void EffectPainter::PaintImpact(const BattleEffect& effect, float progress)
{
    Blot(FLASH, effect.position, effect.radius * (1.2f - progress), 2 - 2 * progress, Heading(effect, 0, 1));
    PaintSparks(effect, TRACER, 3, effect.radius * 1.6f, progress);
}

void EffectPainter::PaintBlast(const BattleEffect& effect, float progress)
{
    const float heading = Heading(effect, 0, 1);
    // Fire, ring and sparks are over by half the time, and the smoke lasts to the end. The ring
    // shows the true radius while the core stops at 40: for a radius of 100 the ring grows from 30
    // to 100, the fireball only from 16 to 36.
    const float fire = Between(progress, 0, 0.5f);
    const float core = std::min(effect.radius, 40.f);
    Blot(SMOKE, effect.position, core * (0.5f + 0.5f * progress), std::min(4 * progress, 1 - progress),
         heading);
    Blot(RING, effect.position, effect.radius * (0.3f + 0.7f * EaseOut(fire)), 1 - fire);
    Blot(FIREBALL, effect.position, core * (0.4f + 0.5f * EaseOut(fire)), 2 - 2 * fire, heading);
    PaintSparks(effect, TRACER, 4, core * 1.4f, fire);
}

void EffectPainter::PaintExplosion(const BattleEffect& effect, float progress)
{
    constexpr int LOBES = 4;
    const float radius = effect.radius;
    const float flash = Between(progress, 0, 0.22f);
    // Smoke comes first so that the fire covers it.
    for (int lobe = 0; lobe < LOBES; ++lobe) {
        const float heading = Heading(effect, lobe, LOBES);
        const Vec2 wind = Vec2{16, -26} * progress;
        Blot(SMOKE, effect.position + Along(heading, radius * 0.55f * EaseOut(progress)) + wind,
             radius * (0.4f + 0.35f * EaseOut(progress)), std::min(7 * progress, 1.3f * (1 - progress)),
             heading + 50 * progress);
    }
    PaintSparks(effect, DEBRIS, 5, radius * 1.6f, Between(progress, 0, 0.6f));
    Blot(GLOW, effect.position, radius * 1.7f, 1 - flash);
    Blot(RING, effect.position, radius * (0.5f + 1.2f * EaseOut(flash)), 1 - flash);
    for (int lobe = 0; lobe < LOBES; ++lobe) {
        // Each lobe catches fire 0.03 after the one before, so the last burns from 0.09 to 0.43.
        // The extra 45 degrees put the fire between the lobes of smoke.
        const float delay = 0.03f * static_cast<float>(lobe);
        const float fire = Between(progress, delay, delay + 0.34f);
        const float heading = Heading(effect, lobe, LOBES) + 45;
        Blot(FIREBALL, effect.position + Along(heading, radius * 0.4f * EaseOut(fire)),
             radius * 0.65f * EaseOut(fire), 2.2f * (1 - fire), heading);
    }
    Blot(FLASH, effect.position, radius * (1.2f - flash), 2 - 2 * flash, Heading(effect, 0, 1));
    PaintSparks(effect, TRACER, 6, radius * 1.9f, Between(progress, 0, 0.3f));
}

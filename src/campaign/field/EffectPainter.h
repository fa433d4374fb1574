#pragma once

#include "campaign/battle/LevelController.h"
#include "campaign/field/SpriteCanvas.h"

// Draws all that flies, burns and fades. Each looks the same whenever it has the same age.
class EffectPainter {
public:
    explicit EffectPainter(SpriteCanvas& canvas) : canvas(canvas) {}

    void PaintScorchMarks(const BattleEffects& effects);
    void PaintBursts(const BattleEffects& effects);
    void PaintDamageNumbers(const BattleEffects& effects);
    void PaintBullet(const Bullet& bullet);
    void PaintMuzzleFlash(const Turret& gun, Vec2 vehiclePosition);
    void PaintUltimate(const Ultimate& ultimate);
    void PaintPrize(const CoinReward& prize, Vec2 counter);
    // Two endless effects, which repeat as the phase passes each whole number.
    void PaintBurningWreck(Vec2 position, double phase);
    void PaintDust(Vec2 position, Vec2 drift, double phase);

private:
    void Blot(const Sprite& sprite, Vec2 position, float radius, float opacity, float angle = 0);
    void PaintSparks(const BattleEffect& effect, const Sprite& sprite, int count, float reach,
                     float progress);
    void PaintImpact(const BattleEffect& effect, float progress);
    void PaintBlast(const BattleEffect& effect, float progress);
    void PaintExplosion(const BattleEffect& effect, float progress);

    SpriteCanvas& canvas;
};

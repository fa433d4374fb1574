/*
 * Names the pictures that the battle's painting code draws, with their sizes. Being inline, each
 * is one object in the whole program, so code may tell them apart by address, as EffectPainter
 * does with TRACER.
 */
#pragma once

#include "campaign/data/Sprite.h"

// The pictures that every battle has, whatever was downloaded.
namespace FieldSprites {

// Round ones, which are scaled by their radius.
inline constexpr float RADIUS = 32;
// The sides of 64 are twice RADIUS; change them together, or every radius given to
// EffectPainter::Blot comes out wrong.
inline const Sprite FIREBALL{"field-fireball", {64, 64}};
inline const Sprite FLASH{"field-flash", {64, 64}};
inline const Sprite GLOW{"field-glow", {64, 64}};
inline const Sprite SMOKE{"field-smoke", {64, 64}};
inline const Sprite DUST{"field-dust", {64, 64}};
inline const Sprite RING{"field-ring", {64, 64}};
inline const Sprite SCORCH{"field-scorch", {64, 64}};
inline const Sprite RETICLE{"field-reticle", {64, 64}};

// These are not round, so they are drawn with a scale of their own instead of a radius.
inline const Sprite TRACER{"field-tracer", {6, 34}, {0.5f, 0.1f}};
inline const Sprite SHELL{"field-shell", {12, 56}, {0.5f, 0.12f}};
inline const Sprite ROCKET{"field-rocket", {16, 56}, {0.5f, 0.15f}};
inline const Sprite MUZZLE_FLASH{"field-muzzle-flash", {36, 48}, {0.5f, 0.9f}};
inline const Sprite DEBRIS{"field-debris", {9, 9}};
inline const Sprite TRACKS{"field-tracks", {48, 96}, {0.5f, 0}};
inline const Sprite CELL{"field-cell", {112, 86}};
inline const Sprite PLANE{"field-plane", {220, 160}};

inline const Sprite COIN{"coins", {30, 30}};
inline const Sprite LEVEL_UP{"level-up", {28, 28}};
inline const Sprite BOSS{"boss", {26, 26}};

} // namespace FieldSprites

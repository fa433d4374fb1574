#pragma once

#include "campaign/field/EffectPainter.h"

// A vehicle of the team that the player holds.
struct GridDrag {
    int sourceSlot;
    Vec2 position;
    // The cell under it.
    std::optional<int> destinationSlot;
};

// Draws one moment of a battle. It keeps nothing, so a frozen battle stands quite still.
class BattlePainter {
public:
    BattlePainter(SpriteCanvas& canvas, const LevelController& level, std::optional<GridDrag> drag)
        : canvas(canvas), effects(canvas), level(level), drag(drag)
    {
    }

    // An enemy fades in where it appears, and has its gauges and may be tapped from 1 on.
    static float OpacityOf(const CampaignEnemyVehicle& enemy);

    // Prizes fly to the counter.
    void Paint(Vec2 counter);

private:
    void PaintGround();
    void PaintDecorations(std::vector<GroundTile::Decoration> GroundTile::*layer, bool castShadows);
    void PaintGrid();
    void PaintTrail(const CampaignVehicle& vehicle, bool raisesDust, double phase);
    void PaintVehicle(const CampaignVehicle& vehicle, const SpriteCanvas::Pose& pose);
    void PaintBody(const CampaignVehicle& vehicle, const SpriteCanvas::Pose& pose, SpriteArt::Finish finish);
    void PaintGauges(const CampaignEnemyVehicle& enemy);
    void PaintGauges(const CampaignPlayerVehicle& vehicle);
    void PaintHealth(const CampaignVehicle& vehicle, Vec2 center, float width, QRgb color);
    void PaintBar(const FieldBox& box, double share, QRgb color);
    bool IsDragged(const CampaignPlayerVehicle& vehicle) const;

    SpriteCanvas& canvas;
    EffectPainter effects;
    const LevelController& level;
    std::optional<GridDrag> drag;
};

/*
 * Draws one frame of the battle from the level's current state. Paint's call order is the only
 * depth there is: ground and grid lie lowest, then come trails, side objects, vehicles, shots,
 * gauges and effects, with a dragged vehicle on top. Vehicles go through PaintVehicle, which
 * layers PaintBody in several finishes. Animation phases are computed from the level's time.
 */
#include "campaign/field/BattlePainter.h"

#include "campaign/battle/Field.h"
#include "campaign/field/FieldSprites.h"
#include "workshop/team/CampaignTeam.h"

using SpriteArt::Finish;

namespace {

constexpr Vec2 SHADOW_OFFSET{4, 6};
constexpr float HURT_FLASH_TIME = 0.12f;
constexpr float RECOIL = 3;
// So many enemies hide one another's tracks and dust, which are costly to draw.
constexpr std::size_t CROWD = 20;
// Beside the field, the decorations repeat at this distance.
constexpr float SCENERY_PERIOD = 690;

// The first byte of each colour is its alpha, so the frame is slightly transparent and the others
// are opaque.
constexpr QRgb BAR_FRAME = 0xdd11130d;
constexpr QRgb TEAM_HEALTH = 0xff6fc043;
constexpr QRgb LOW_HEALTH = 0xfff0a92e;
constexpr QRgb ENEMY_HEALTH = 0xffdd4b35;
constexpr QRgb RELOAD = 0xffbfe3f5;
// Large enough to be read on a phone at the layout's size.
constexpr SpriteCanvas::Lettering HEALTH_TEXT{0xffffffff, 22};
constexpr float HEALTH_BAR_HEIGHT = 15;
// From an enemy's hull to the middle of its bar.
constexpr float ENEMY_GAUGE_LIFT = HEALTH_BAR_HEIGHT / 2 + 2.5f;
static_assert(Field::GAUGE_ROOM >= HEALTH_TEXT.size, "the top of the view must show an enemy's number whole");

} // namespace

float BattlePainter::OpacityOf(const CampaignEnemyVehicle& enemy)
{
    // Runs from 0 at the spawn line to 1 at 24 units below it, so 12 units give 0.5. It isn't
    // clamped and goes on growing, which is why callers test for at least 1 to find an enemy fully
    // in view.
    return (enemy.Position().y - Field::SPAWN_Y) / 24;
}

void BattlePainter::Paint(Vec2 counter)
{
    const auto& enemies = level.SpawnedEnemies();
    const auto& team = level.SpawnedPlayerVehicles();

    PaintGround();
    PaintDecorations(&GroundTile::centerObjects, false);
    effects.PaintScorchMarks(level.Effects());
    PaintGrid();
    // Tracks are drawn at full strength, so an enemy that is still fading in gets none. The serial
    // shifts the phase to keep the dust of different enemies out of step.
    for (const auto& enemy : enemies)
        if (enemies.size() < CROWD && enemy->Prefab().speedMagnitude > 0 && OpacityOf(*enemy) >= 1)
            PaintTrail(*enemy, enemy->IsDriving(), level.Time() * 1.6 + enemy->Serial() * 0.37);
    for (const auto& vehicle : team)
        PaintTrail(*vehicle, level.Ground().enabled && !vehicle->IsDead(),
                   level.Time() * 1.2 + vehicle->Slot() * 0.37);
    PaintDecorations(&GroundTile::sideObjects, true);

    // A dead enemy is skipped here, while a dead vehicle of the team is still painted below, as a
    // wreck.
    for (const auto& enemy : enemies)
        if (!enemy->IsDead())
            PaintVehicle(*enemy, {.position = enemy->Position(), .opacity = OpacityOf(*enemy)});
    for (const auto& vehicle : team)
        PaintVehicle(*vehicle, {.position = vehicle->Position(), .opacity = IsDragged(*vehicle) ? 0.4f : 1});
    for (const Bullet& bullet : level.Bullets())
        effects.PaintBullet(bullet);
    effects.PaintBursts(level.Effects());

    // Gauges wait until all vehicles and bursts are drawn, so that no neighbour's hull covers a
    // bar.
    for (const auto& enemy : enemies)
        PaintGauges(*enemy);
    for (const auto& vehicle : team)
        PaintGauges(*vehicle);
    for (const CoinReward& prize : level.Prizes())
        effects.PaintPrize(prize, counter);
    effects.PaintDamageNumbers(level.Effects());
    for (const auto& ultimate : level.Ultimates().Running())
        effects.PaintUltimate(*ultimate);
    // The vehicle also stays in its slot, faded to 0.4, while this enlarged copy follows the drag.
    // An empty source slot gives null and draws nothing.
    if (const CampaignVehicle* held = drag ? level.PlayerVehicleAt(drag->sourceSlot) : nullptr)
        PaintVehicle(*held, {drag->position, 0, {1.2f, 1.2f}});
}

void BattlePainter::PaintGround()
{
    // The zero pivot places the tile by its top left corner, which the row and column arithmetic
    // relies on.
    const Sprite tile{level.Ground().Prefab().tile.picture, level.Ground().Prefab().tile.size, {}};
    const QRectF& view = canvas.View();
    const auto slid = static_cast<float>(std::fmod(level.Ground().Distance(), tile.size.y));
    // Starts with the row that covers the top edge. With a view top of 0, a tile height of 512 and
    // a distance of 1300, slid is 276 and the first row is -1, drawn at -236.
    for (int row = qFloor((view.top() - slid) / tile.size.y); row * tile.size.y + slid < view.bottom(); ++row)
        for (int column = qFloor(view.left() / tile.size.x); column * tile.size.x < view.right(); ++column)
            canvas.Draw(tile, {{column * tile.size.x, row * tile.size.y + slid}}, Finish::TILE);
}

void BattlePainter::PaintDecorations(std::vector<GroundTile::Decoration> GroundTile::*layer, bool castShadows)
{
    // The overhang on the left sets the number of copies for both sides: a left edge at -300 gives
    // one copy each way, and one at 0 gives just the original.
    const int repeats = qCeil(-canvas.View().left() / SCENERY_PERIOD);
    for (const GroundTile& tile : level.Ground().Tiles()) {
        for (const auto& [sprite, place] : tile.*layer) {
            for (int repeat = -repeats; repeat <= repeats; ++repeat) {
                // Every other copy is upside down in its tile, which hides the repetition.
                const float y = repeat % 2 == 0 ? place.y : GroundTile::HEIGHT - place.y;
                const Vec2 position{place.x + repeat * SCENERY_PERIOD, tile.top + y};
                if (castShadows)
                    canvas.Draw(*sprite, {position + SHADOW_OFFSET * 1.5f}, Finish::SHADOW);
                canvas.Draw(*sprite, {position});
            }
        }
    }
}

void BattlePainter::PaintGrid()
{
    for (int slot = 0; slot < CampaignTeam::TOTAL_TEAM_SLOTS; ++slot) {
        const Vec2 center = Field::CellCenter(slot);
        if (drag && drag->destinationSlot == slot) {
            const Vec2 size = FieldSprites::CELL.size;
            canvas.Fill({center.x - size.x / 2, center.y - size.y / 2, size.x, size.y}, LOW_HEALTH, 0.4f);
        }
        canvas.Draw(FieldSprites::CELL, {.position = center, .opacity = drag ? 1 : 0.25f});
    }
}

void BattlePainter::PaintTrail(const CampaignVehicle& vehicle, bool raisesDust, double phase)
{
    // The offsets are shares of the vehicle's size, and a positive back points to its rear. For a
    // size of 40 by 60 facing up, behind(0, 0.3) lies 18 units below the centre.
    const Vec2 size = vehicle.Bounds().size;
    const float facing = vehicle.Facing();
    const auto behind = [&](float aside, float back) {
        return vehicle.Position() + Vec2{aside * size.x, back * size.y}.Rotated(facing);
    };
    // Stretches the tracks sideways to the vehicle's width but keeps their length.
    canvas.Draw(FieldSprites::TRACKS, {behind(0, 0.3f), facing, {size.x / FieldSprites::TRACKS.size.x, 1}});
    if (!raisesDust)
        return;
    effects.PaintDust(behind(-0.35f, 0.42f), Vec2{-5, 30}.Rotated(facing), phase);
    // Half a phase apart, so the two sides don't puff together.
    effects.PaintDust(behind(0.35f, 0.42f), Vec2{5, 30}.Rotated(facing), phase + 0.5);
}

void BattlePainter::PaintVehicle(const CampaignVehicle& vehicle, const SpriteCanvas::Pose& pose)
{
    canvas.Draw(vehicle.Hull(), {pose.position + SHADOW_OFFSET, vehicle.Facing(), pose.scale, pose.opacity},
                Finish::SHADOW);
    // The plain body comes first in every case, because the charred and white finishes are laid
    // over it.
    PaintBody(vehicle, pose, Finish::PLAIN);
    if (vehicle.IsDead()) {
        PaintBody(vehicle, pose, Finish::CHARRED);
        effects.PaintBurningWreck(pose.position, level.Time() * 0.6 + vehicle.Position().x * 0.013);
        return;
    }
    // Fades from half strength at the hit to nothing: after 0.06 seconds flash is 0.5 and the
    // opacity 0.25.
    if (const float flash = 1 - vehicle.TimeSinceHurt() / HURT_FLASH_TIME; flash > 0)
        PaintBody(vehicle, {pose.position, 0, pose.scale, 0.5f * flash}, Finish::WHITE);
    for (const Turret& gun : vehicle.Guns())
        effects.PaintMuzzleFlash(gun, pose.position);
}

void BattlePainter::PaintBody(const CampaignVehicle& vehicle, const SpriteCanvas::Pose& pose, Finish finish)
{
    // Takes the angles from the vehicle and its guns and ignores the pose's own angle, so callers
    // may pass 0 there.
    canvas.Draw(vehicle.Hull(), {pose.position, vehicle.Facing(), pose.scale, pose.opacity}, finish);
    for (const Turret& gun : vehicle.Guns()) {
        // The turret jumps back 3 units at the shot and slides home as the effect ages. An age
        // beyond SHOOT_EFFECT_TIME would push it forward instead.
        const float recoil = RECOIL * (1 - gun.ShootEffectAge() / Turret::SHOOT_EFFECT_TIME);
        // The mount offset grows with the pose, so turrets stay in place on an enlarged hull. Only
        // scale.x is used, so the scale must be the same both ways.
        const Vec2 pivot =
            pose.position + (gun.MountOffset() + Vec2{0, recoil}.Rotated(gun.Angle())) * pose.scale.x;
        const Sprite& turret = gun.Prefab().turret;
        // Overlay finishes skip the shadow, which would otherwise darken the body a second time.
        if (finish == Finish::PLAIN)
            canvas.Draw(turret, {pivot + SHADOW_OFFSET * 0.6f, gun.Angle(), pose.scale, pose.opacity},
                        Finish::SHADOW);
        canvas.Draw(turret, {pivot, gun.Angle(), pose.scale, pose.opacity}, finish);
    }
}

void BattlePainter::PaintGauges(const CampaignEnemyVehicle& enemy)
{
    if (enemy.IsDead() || OpacityOf(enemy) < 1)
        return;
    const bool isBoss = enemy.Prefab().enemyType == EnemyType::BOSS;
    const float width = isBoss ? 120 : 64;
    Vec2 center = enemy.Position() - Vec2{0, enemy.Bounds().size.y / 2 + ENEMY_GAUGE_LIFT};
    // One that is coming into view shows its health at once.
    center.y = std::max(center.y, Field::VIEW_TOP + Field::GAUGE_ROOM / 2);
    PaintHealth(enemy, center, width, ENEMY_HEALTH);
    if (isBoss)
        canvas.Draw(FieldSprites::BOSS, {center - Vec2{width / 2 + 8, 0}});
}

void BattlePainter::PaintGauges(const CampaignPlayerVehicle& vehicle)
{
    constexpr float WIDTH = 64;
    if (vehicle.IsDead())
        return;
    const Vec2 center = vehicle.Position() + Vec2{0, 34};
    // Low means under a third, tested without a division: of 100, 33 is low (99 < 100) and 34 is
    // not.
    const bool isLow = vehicle.ShownHealth() * 3 < vehicle.MaxHealth();
    // A vehicle without guns gets no reload bar, since front() needs an element. With several
    // guns, only the first one's reload shows.
    if (!vehicle.Guns().empty())
        PaintBar({center + Vec2{0, HEALTH_BAR_HEIGHT / 2 + 2}, {WIDTH, 5}},
                 vehicle.Guns().front().ReloadProgress(), RELOAD);
    PaintHealth(vehicle, center, WIDTH, isLow ? LOW_HEALTH : TEAM_HEALTH);
    if (vehicle.IsLevelUpIndicatorShown()) {
        const auto bob = static_cast<float>(3 * std::sin(level.Time() * 5));
        canvas.Draw(FieldSprites::LEVEL_UP, {vehicle.Position() + Vec2{38, bob - 22}});
    }
}

void BattlePainter::PaintHealth(const CampaignVehicle& vehicle, Vec2 center, float width, QRgb color)
{
    const BigNumber& health = vehicle.ShownHealth();
    // Health above the maximum becomes its own divisor, so 120 of 100 fills the bar exactly
    // instead of running past the frame.
    PaintBar({center, {width, HEALTH_BAR_HEIGHT}},
             BigNumber::Ratio(health, std::max(health, vehicle.MaxHealth())), color);
    canvas.Write(MathUtils::PrefixBigNumber(health), HEALTH_TEXT, {center});
}

void BattlePainter::PaintBar(const FieldBox& box, double share, QRgb color)
{
    const QRectF frame(box.center.x - box.size.x / 2, box.center.y - box.size.y / 2, box.size.x, box.size.y);
    QRectF filling = frame.adjusted(1.5, 1.5, -1.5, -1.5);
    // The share applies to the width inside the border: a bar 64 wide has 61 to fill, and 0.5
    // fills 30.5. The share must lie between 0 and 1, as nothing clamps it here.
    filling.setWidth(filling.width() * share);
    canvas.Fill(frame, BAR_FRAME);
    canvas.Fill(filling, color);
}

bool BattlePainter::IsDragged(const CampaignPlayerVehicle& vehicle) const
{
    return drag && drag->sourceSlot == vehicle.Slot();
}

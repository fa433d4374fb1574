/*
 * Links one running level to the screen and to the pointer. Each frame it lays click zones over
 * the enemies and asks for a repaint, which draws the level on a SpriteCanvas kept as this item's
 * paint node. Pointer calls build up a press and perhaps a drag, which the release turns into a
 * click or a drop on the level. Level() gives null once the level has ended, so it is asked again
 * at every entry.
 */
#include "campaign/field/UIBattle.h"

#include "campaign/battle/Field.h"
#include "engine/Engine.h"
#include "workshop/team/CampaignTeam.h"

#include <QCursor>
#include <QLineF>

namespace {

constexpr qreal DRAG_THRESHOLD = 12;
// A moving enemy is hard to hit, so a tap may miss it by this much.
constexpr float TAP_MARGIN = 16;

// The narrowing to float is spelled out, as braces would refuse it otherwise.
Vec2 ToVec2(QPointF point)
{
    return {static_cast<float>(point.x()), static_cast<float>(point.y())};
}

QRectF ToRect(const FieldBox& box)
{
    return {box.center.x - box.size.x / 2, box.center.y - box.size.y / 2, box.size.x, box.size.y};
}

// Empty when the place lies in no cell, such as beyond the edge of the grid.
std::optional<int> SlotAt(QPointF place)
{
    for (int slot = 0; slot < CampaignTeam::TOTAL_TEAM_SLOTS; ++slot)
        if (UIBattle::CellRect(slot).contains(place))
            return slot;
    return std::nullopt;
}

} // namespace

// Lies on one enemy. It acts on the press, since the enemy may have driven on by the release.
class UIBattle::ClickZone : public QQuickItem {
public:
    // As a child of the field, it is placed in field units, the same as the enemies' bounds.
    explicit ClickZone(UIBattle& battle) : QQuickItem(battle.field), battle(battle)
    {
        setAcceptedMouseButtons(Qt::LeftButton);
        setCursor(Qt::CrossCursor);
    }

    // A number and not a pointer, since zones pass from one enemy to another and the enemy may be
    // gone when the press arrives.
    int serial = 0;

private:
    void mousePressEvent(QMouseEvent*) override
    {
        Log::Attempt([this] { battle.TapEnemy(serial); });
    }

    UIBattle& battle;
};

UIBattle::UIBattle(QQuickItem* parent) : Component(parent)
{
    setFlag(ItemHasContents);
}

void UIBattle::Show(LevelController* newLevel)
{
    if (newLevel == Level())
        return;
    level = newLevel;
    // Watches the level's life without prolonging it. Once it expires the raw pointer is no longer
    // used.
    levelLife = level ? level->Life().Watch() : std::weak_ptr<void>();
    // A press begun on the old level must not be released on the new one.
    CancelPointer();
    OnFrame();
}

QRectF UIBattle::CellRect(int slot)
{
    return ToRect({Field::CellCenter(slot), Field::CELL_SIZE});
}

QRectF UIBattle::SightRect()
{
    return {0, Field::VIEW_TOP, Field::SIZE.x, Field::VIEW_BOTTOM - Field::VIEW_TOP};
}

void UIBattle::PressCell(int slot, QPointF place)
{
    if (Level() && Level()->PlayerVehicleAt(slot))
        press = {slot, place};
}

void UIBattle::MovePointer(QPointF place)
{
    // Once a drag has begun it stays one, even if the pointer returns to within the threshold, so
    // it cannot turn back into a tap.
    if (press && (drag || QLineF(press->place, place).length() > DRAG_THRESHOLD))
        drag = {press->slot, ToVec2(place), SlotAt(place)};
}

void UIBattle::ReleasePointer()
{
    // Both are cleared before the level is told, so a second release does nothing.
    const auto pressed = std::exchange(press, {});
    const auto dragged = std::exchange(drag, {});
    if (!pressed || !Level())
        return;
    // A drag let go outside the cells has no destination and changes nothing.
    if (!dragged)
        Level()->OnPlayerVehicleClick(pressed->slot);
    else if (dragged->destinationSlot)
        Level()->OnSimpleDragAndDropEvent(dragged->sourceSlot, *dragged->destinationSlot);
}

void UIBattle::CancelPointer()
{
    press.reset();
    drag.reset();
}

void UIBattle::OnFrame()
{
    PlaceClickZones();
    update();
}

QSGNode* UIBattle::updatePaintNode(QSGNode* node, UpdatePaintNodeData*)
{
    // Takes over the node from the last frame, so that it is deleted if the level is gone or a new
    // canvas replaces it. It is null on the first call.
    std::unique_ptr<SpriteCanvas> canvas(static_cast<SpriteCanvas*>(node));
    if (!Level())
        return nullptr;

    // In steps, so that resizing the window does not make every picture again and again.
    const auto pixelsPerUnit =
        static_cast<float>(std::ceil(Engine::Get().stage.pixelsPerUnit * scale() * 4) / 4);
    // The exchange comes first in the condition, so the ground is noted whatever the other tests
    // say. Densities of 1.3 and 1.45 both round up to 1.5 and keep the same canvas.
    const GroundTemplate* ground = &Level()->Ground().Prefab();
    if (std::exchange(paintedGround, ground) != ground || !canvas || canvas->PixelsPerUnit() != pixelsPerUnit)
        canvas = std::make_unique<SpriteCanvas>(*window(), pixelsPerUnit, fontFamily);

    canvas->Begin(mapRectToItem(field, boundingRect()));
    Log::Attempt([&] { BattlePainter(*canvas, *Level(), drag).Paint(CounterPosition()); });
    canvas->End();
    return canvas.release();
}

void UIBattle::PlaceClickZones()
{
    static const LevelController::Enemies NONE;
    std::size_t used = 0;
    for (const auto& enemy : Level() ? Level()->SpawnedEnemies() : NONE) {
        QRectF place = ToRect(enemy->Bounds()).adjusted(-TAP_MARGIN, -TAP_MARGIN, TAP_MARGIN, TAP_MARGIN);
        // Only what is in sight can be tapped, since that is where the bars over the battle end.
        place.setTop(std::max<qreal>(place.top(), Field::VIEW_TOP));
        // Moving the top leaves the bottom where it was, so the height is zero or less for an
        // enemy wholly above the sight.
        if (enemy->IsDead() || BattlePainter::OpacityOf(*enemy) < 1 || place.height() <= 0)
            continue;
        if (used == clickZones.size())
            clickZones.push_back(new ClickZone(*this));
        // The count has already gone up when the stacking is set below, so the zones get 2, 1.5,
        // 1.33 and so on.
        ClickZone& zone = *clickZones[used++];
        zone.serial = enemy->Serial();
        zone.setObjectName(enemy->Prefab().enemyType == EnemyType::BOSS ? "bossClickZone" : "clickZone");
        zone.setPosition(place.topLeft());
        zone.setSize(place.size());
        // Above the cells, and the oldest enemy above the others.
        zone.setZ(1 + 1.0 / static_cast<qreal>(used));
    }
    // Spare zones are hidden and kept for later; without a level that is all of them.
    for (std::size_t index = 0; index < clickZones.size(); ++index)
        clickZones[index]->setVisible(index < used);
}

void UIBattle::TapEnemy(int serial)
{
    if (!Level())
        return;
    const auto& enemies = Level()->SpawnedEnemies();
    if (const auto enemy = std::ranges::find(enemies, serial, &CampaignEnemyVehicle::Serial);
        enemy != enemies.end())
        (*enemy)->ApplyClickDamage();
}

Vec2 UIBattle::CounterPosition() const
{
    return coinCounter ? ToVec2(coinCounter->mapToItem(field, coinCounter->boundingRect().center())) : Vec2{};
}

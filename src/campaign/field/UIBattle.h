#pragma once

#include "campaign/field/BattlePainter.h"
#include "engine/scene/Scene.h"

// Shows a battle in the room that the bars over it leave, smaller if it must be, with ground all round, and
// hands it the player's taps and drags.
// It does not step the battle. Its controls are "cell[0]" to "cell[8]", and a "clickZone" on each enemy in
// view, a "bossClickZone" on a boss.
class UIBattle : public Component, public Single<UIBattle> {
    Q_OBJECT
    QML_ELEMENT

    // The item that prizes fly to.
    SCENE_DATA(QQuickItem*, coinCounter)
    SCENE_DATA(QString, fontFamily)
    // The field's 540 x 960 units, where the controls lie.
    SCENE_DATA(QQuickItem*, field)

public:
    explicit UIBattle(QQuickItem* parent = nullptr);

    // Shows this level until it is given another, or null, or the level ends.
    void Show(LevelController* level);

    // Places are on the field. A press that is released without having moved far is a tap.
    Q_INVOKABLE static QRectF CellRect(int slot);
    // The part of the field that the view keeps in sight, and clear of the bars over it.
    Q_INVOKABLE static QRectF SightRect();
    Q_INVOKABLE void PressCell(int slot, QPointF place);
    Q_INVOKABLE void MovePointer(QPointF place);
    Q_INVOKABLE void ReleasePointer();
    Q_INVOKABLE void CancelPointer();

private:
    class ClickZone;

    struct Press {
        int slot;
        QPointF place;
    };

    void OnFrame() override;
    void OnDisable() override { CancelPointer(); }
    QSGNode* updatePaintNode(QSGNode* node, UpdatePaintNodeData*) override;

    LevelController* Level() const { return levelLife.expired() ? nullptr : level; }
    void PlaceClickZones();
    void TapEnemy(int serial);
    Vec2 CounterPosition() const;

    LevelController* level = nullptr;
    std::weak_ptr<void> levelLife;
    // The ground that the canvas has pictures for. Another campaign has others, and starts a new canvas.
    const GroundTemplate* paintedGround = nullptr;
    std::vector<ClickZone*> clickZones;
    std::optional<Press> press;
    std::optional<GridDrag> drag;
};

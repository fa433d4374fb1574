#pragma once

#include "engine/scene/Scene.h"

#include <QVector2D>

// Turns the workshop's camera while it is dragged, and lets it coast afterwards.
class RotatePanel : public Component {
    Q_OBJECT
    QML_ELEMENT

    // What a coasting step loses in a second, and the most that it starts from.
    SCENE_DATA(float, afterEffectDampening, 1)
    SCENE_DATA(float, afterEffectMaxLength)

public:
    explicit RotatePanel(QQuickItem* parent = nullptr);

    void OnBeginDrag(QPointF position);
    void OnDrag(QPointF position);
    void OnEndDrag();
    void StopAfterRotateEffect() { StopRoutine(afterRotateRoutine); }

private:
    void mousePressEvent(QMouseEvent* event) override { OnBeginDrag(event->position()); }
    void mouseMoveEvent(QMouseEvent* event) override { OnDrag(event->position()); }
    void mouseReleaseEvent(QMouseEvent*) override { OnEndDrag(); }

    Routine AfterRotateEffect();

    QVector2D inputDiff;
    QPointF prevInputPosition;
    DateTime lastMove;
    RoutineId afterRotateRoutine{};
};

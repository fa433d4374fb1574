#pragma once

#include "engine/scene/Component.h"

#include <QEasingCurve>

// Flies in a straight line to a point of its parent, and ends there.
class BoostIconAnimation : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    void Init(QPointF target, float seconds, const QEasingCurve& easing);

private:
    void OnFrame() override;

    bool inited = false;
    QEasingCurve curve;
    QPointF startPos;
    QPointF targetPos;
    float duration = 1;
    float t = 0;
};

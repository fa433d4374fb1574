/*
 * Moves an icon along an eased line and destroys it at the end. Frames before Init do nothing.
 */
#include "workshop/boosts/BoostIconAnimation.h"

#include "engine/scene/Scene.h"

void BoostIconAnimation::Init(QPointF target, float seconds, const QEasingCurve& easing)
{
    // The flight starts here, so place the icon before calling Init.
    startPos = position();
    targetPos = target;
    duration = seconds;
    curve = easing;
    inited = true;
}

void BoostIconAnimation::OnFrame()
{
    if (!inited)
        return;
    t += FrameTime() / duration;
    setPosition(startPos + (targetPos - startPos) * curve.valueForProgress(t));
    if (t >= 1)
        Scene::Destroy(this);
}

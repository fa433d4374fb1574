/*
 * Feeds each drag step to the workshop camera's Orbit and, after a release in motion, repeats the
 * last step in a routine that shrinks it frame by frame. A new drag stops that routine first, so
 * that the coasting does not add to it.
 */
#include "workshop/camera/RotatePanel.h"

#include "workshop/camera/NewCameraController.h"

RotatePanel::RotatePanel(QQuickItem* parent) : Component(parent)
{
    setAcceptedMouseButtons(Qt::LeftButton);
}

void RotatePanel::OnBeginDrag(QPointF position)
{
    StopAfterRotateEffect();
    prevInputPosition = position;
    inputDiff = {};
}

void RotatePanel::OnDrag(QPointF position)
{
    const QVector2D step(position - std::exchange(prevInputPosition, position));
    // Screen y grows downwards, whereas Orbit takes y as pointing up.
    inputDiff = {step.x(), -step.y()};
    lastMove = Now();
    NewCameraController::Instance()->Orbit(inputDiff);
}

void RotatePanel::OnEndDrag()
{
    // A finger that has come to rest before it lifts means the view to stay.
    constexpr std::chrono::milliseconds REST{120};
    if (Now() - lastMove < REST)
        afterRotateRoutine = StartRoutine(AfterRotateEffect());
}

Routine RotatePanel::AfterRotateEffect()
{
    const QVector2D direction = inputDiff.normalized();
    // With a dampening of 1, a step of 3 is used up after about three seconds.
    for (float step = std::min(inputDiff.length(), afterEffectMaxLength); step > 0;) {
        co_await NextFrame();
        step = std::max(0.f, step - FrameTime() * afterEffectDampening);
        NewCameraController::Instance()->Orbit(direction * step);
    }
}

#pragma once

#include "engine/scene/Component.h"

#include <QQmlComponent>

// Emits copies of an effect that removes itself. They are its children, or the given item's, so keep them out
// of a window that closes while they play.
class SimpleEmitObject : public Component {
    Q_OBJECT
    QML_ELEMENT

    SCENE_DATA(QQmlComponent*, instancePrefab)
    // With a name, AnimationPool::PlayEmitAnimation plays it, wherever in the scene it stands.
    SCENE_DATA(QString, effectName)

public:
    // At the emitter's own origin; into another item, such as a screen's FloatLayer, if one is given.
    void EmitInstance(QQuickItem* into = nullptr);
    // At a position in the window, or else in the emitter.
    void EmitInstance(QPointF position, bool worldPosition);

protected:
    virtual void InstanceEmitted(QQuickItem& /*instance*/) {}

private:
    void OnCreate() override;
};

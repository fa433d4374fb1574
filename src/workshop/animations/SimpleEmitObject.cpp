/*
 * Creates effect instances from a template, places them and then passes them to InstanceEmitted,
 * so overrides can rely on the position. Named emitters also register with the AnimationPool.
 */
#include "workshop/animations/SimpleEmitObject.h"

#include "workshop/animations/AnimationPool.h"

void SimpleEmitObject::OnCreate()
{
    if (!effectName.isEmpty())
        AnimationPool::Instance()->AddEmitter(*this);
}

void SimpleEmitObject::EmitInstance(QQuickItem* into)
{
    if (!into)
        return EmitInstance({}, false);
    QQuickItem& instance = Scene::Instantiate(instancePrefab, into);
    // Maps the emitter's origin into the other item's coordinates.
    instance.setPosition(into->mapFromItem(this, {}));
    InstanceEmitted(instance);
}

void SimpleEmitObject::EmitInstance(QPointF position, bool worldPosition)
{
    QQuickItem& instance = Scene::Instantiate(instancePrefab, this);
    instance.setPosition(worldPosition ? mapFromScene(position) : position);
    InstanceEmitted(instance);
}

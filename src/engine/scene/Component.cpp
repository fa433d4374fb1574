/*
 * Ties an item to the scene and works out when it is active. classBegin registers it and the
 * destructor removes it; changes of visibility, phase or the enabled flag meet in UpdateActivity,
 * which turns them into OnEnable and OnDisable.
 */
#include "engine/scene/Component.h"

#include "engine/Engine.h"

#include <stdexcept>

Component::Component(QQuickItem* parent) : GuardedItem(parent) {}

Component::~Component()
{
    Engine::Get().scene.Remove(*this);
}

void Component::SetComponentEnabled(bool enabled)
{
    isComponentEnabled = enabled;
    UpdateActivity();
}

RoutineId Component::StartRoutine(Routine routine)
{
    return routines.Start(std::move(routine), Engine::Get().scene.FrameNumber());
}

void Component::RequireInitialized(bool initialized) const
{
    if (initialized)
        return;
    // A view adds types of its own on top of the class.
    const QMetaObject* type = metaObject();
    while (std::string_view(type->className()).find("_QML") != std::string_view::npos)
        type = type->superClass();
    throw std::logic_error(std::string(type->className()) + " script not initialized");
}

DateTime Component::Now()
{
    return Engine::Get().clock.UtcNow();
}

float Component::FrameTime()
{
    return Engine::Get().clock.FrameTime();
}

void Component::classBegin()
{
    GuardedItem::classBegin();
    Engine::Get().scene.Add(*this);
}

void Component::itemChange(ItemChange change, const ItemChangeData& data)
{
    GuardedItem::itemChange(change, data);
    if (change != ItemVisibleHasChanged)
        return;
    // Hiding ends the routines, while SetComponentEnabled(false) leaves them running. They end
    // before OnDisable is called, so a routine started there survives.
    if (!isVisible())
        routines.StopAll();
    UpdateActivity();
}

void Component::UpdateActivity()
{
    // A NEW component stays inactive even when visible, so OnEnable cannot come before OnCreate.
    const bool isAlive = phase == Phase::CREATED || phase == Phase::STARTED;
    const bool shouldBeActive = isAlive && isComponentEnabled && isVisible();
    if (std::exchange(isActive, shouldBeActive) != shouldBeActive)
        Log::Attempt([&] { shouldBeActive ? OnEnable() : OnDisable(); });
}

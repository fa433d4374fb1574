#pragma once

#include "engine/events/GenericGameEvent.h"
#include "engine/routines/RoutineRunner.h"
#include "engine/scene/GuardedItem.h"
#include "engine/scene/Memo.h"
#include "engine/scene/Property.h"
#include "engine/time/Time.h"

#include <QtQml/qqmlregistration.h>

// One piece of the game's behaviour, placed in a scene by QML. It is active while it is visible, its parents
// included, and not switched off by SetComponentEnabled.
class Component : public GuardedItem
#ifdef Q_MOC_RUN
    // The QML tools know only bases that have a meta-object of their own.
    ,
                  public QQuickItem
#endif
{
    Q_OBJECT
    QML_ANONYMOUS

public:
    explicit Component(QQuickItem* parent = nullptr);
    ~Component() override;

    bool IsActive() const
    {
        return isActive;
    }
    bool IsDestroyed() const
    {
        return phase == Phase::DESTROYED;
    }

    bool IsComponentEnabled() const
    {
        return isComponentEnabled;
    }
    void SetComponentEnabled(bool enabled);

    // A routine runs at once up to its first wait. Hiding or destroying the component ends it.
    RoutineId StartRoutine(Routine routine);
    void StopRoutine(RoutineId id)
    {
        routines.Stop(id);
    }
    void StopAllRoutines()
    {
        routines.StopAll();
    }
    bool IsRoutineRunning(RoutineId id) const
    {
        return routines.IsRunning(id);
    }

protected:
    // Once, shown or not, when everything created with it exists and has its scene data.
    virtual void OnCreate() {}
    // Each time it becomes active.
    virtual void OnEnable() {}
    // Once, at the start of its first active frame.
    virtual void OnFirstFrame() {}
    // Every frame while it is active.
    virtual void OnFrame() {}
    // Each time it stops being active.
    virtual void OnDisable() {}
    // When Scene::Destroy removes it; not when the game ends.
    virtual void OnDestroy() {}

    // Listens, until this component ends, with one of its methods or any callable.
    template <class... Payload, class Handler>
    void Listen(GenericGameEvent<Payload...>& event, Handler handler)
    {
        event.Listen(lifetime, Bind(std::move(handler)));
    }

    template <class... Payload, class Handler>
    void ListenOnce(GenericGameEvent<Payload...>& event, Handler handler)
    {
        event.ListenOnce(lifetime, Bind(std::move(handler)));
    }

    // One of its methods or any callable, as a callback that does nothing once this component has ended.
    template <class Handler>
    auto Callback(Handler handler)
    {
        return lifetime.Guard(Bind(std::move(handler)));
    }

    // Throws "<class name> script not initialized" unless the flag is set.
    void RequireInitialized(bool initialized) const;

    static DateTime Now();
    // Seconds of game time that this frame covers.
    static float FrameTime();

    void classBegin() override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;

    Lifetime lifetime;

private:
    friend class Scene;

    enum class Phase { NEW, CREATED, STARTED, DESTROYED };

    template <class Method, class Self>
    auto Bind(Method Self::*method)
    {
        return std::bind_front(method, static_cast<Self*>(this));
    }

    template <class Callable>
    static Callable Bind(Callable callable)
    {
        return callable;
    }

    void UpdateActivity();

    RoutineRunner routines;
    Phase phase = Phase::NEW;
    bool isComponentEnabled = true;
    bool isActive = false;
};

/*
 * Takes components through their life and through each frame. Create and RunFrame pass new ones to
 * BringToLife, which calls OnCreate on the whole batch before enabling any of it. RunFrame then
 * runs queued work, first frames, frame calls, routines and delayed destructions, and last frees
 * destroyed items and drops the nulls that Remove left.
 */
#include "engine/scene/Scene.h"

#include "engine/Engine.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>

#include <algorithm>

Scene& Scene::Current()
{
    return Engine::Get().scene;
}

template <class Visit>
void Scene::ForEach(std::size_t first, Visit visit)
{
    // Goes by index up to an end fixed beforehand, because a visitor may add components and so
    // reallocate the vector; those added wait for a later pass.
    for (std::size_t index = first, end = components.size(); index < end; ++index)
        if (Component* component = components[index])
            Log::Attempt([&] { visit(*component); });
}

void Scene::Add(Component& component)
{
    components.push_back(&component);
    ++additions;
}

void Scene::Remove(Component& component)
{
    std::ranges::replace(components, &component, nullptr);
}

QQuickItem& Scene::Create(QQmlComponent* prefab, QQuickItem* parent, const QVariantMap& properties)
{
    if (!prefab)
        throw std::invalid_argument("The scene gives no template to instantiate.");
    // Components register themselves during beginCreate, so this template's own start at this
    // index.
    const std::size_t first = components.size();
    QQmlContext* context = prefab->creationContext();
    auto* item =
        qobject_cast<QQuickItem*>(prefab->beginCreate(context ? context : prefab->engine()->rootContext()));
    if (!item)
        throw std::runtime_error("Cannot instantiate a template: " + prefab->errorString().toStdString());
    item->setParent(parent);
    item->setParentItem(parent);
    prefab->setInitialProperties(item, properties);
    prefab->completeCreate();
    BringToLife(first);
    return *item;
}

void Scene::BringToLife(std::size_t first)
{
    // Guarded pointers, since one component's OnCreate may delete another of the batch.
    std::vector<QPointer<Component>> born;
    ForEach(first, [&](Component& component) {
        if (component.phase != Component::Phase::NEW || !component.isComponentComplete())
            return;
        born.emplace_back(&component);
        component.OnCreate();
    });
    for (Component* component : born)
        if (component && !component->IsDestroyed()) {
            component->phase = Component::Phase::CREATED;
            component->UpdateActivity();
        }
}

void Scene::Destroy(QQuickItem* item)
{
    if (!item)
        return;
    // Ending comes before hiding, so OnDisable runs while the item is still visible, and the
    // hiding causes no second call.
    Current().EndComponents(*item);
    item->setVisible(false);
    Current().destroyed.emplace_back(item);
}

void Scene::DestroyAfter(QQuickItem* item, float seconds)
{
    // The QPointer turns null if the item is deleted during the wait, and Destroy then does
    // nothing.
    const auto destroyLater = [](QPointer<QQuickItem> item, float seconds) -> Routine {
        co_await Wait(seconds);
        Destroy(item);
    };
    Current().delayedDestructions.Start(destroyLater(item, seconds), Current().frameNumber);
}

void Scene::EndComponents(QQuickItem& item)
{
    if (auto* component = qobject_cast<Component*>(&item); component && !component->IsDestroyed()) {
        const bool wasCreated = component->phase != Component::Phase::NEW;
        component->phase = Component::Phase::DESTROYED;
        component->UpdateActivity();
        if (wasCreated)
            Log::Attempt([&] { component->OnDestroy(); });
        // Comes after OnDisable and OnDestroy, so a routine that either of them starts is ended as
        // well.
        component->routines.StopAll();
        component->lifetime.Renew();
    }
    for (QQuickItem* child : item.childItems())
        EndComponents(*child);
}

void Scene::RunFrame(float frameTime)
{
    // Raised first, so a routine started by OnFrame in frame 8 carries 8, is passed over by that
    // frame's routine step and goes on in frame 9.
    ++frameNumber;
    // Components that QML made by itself, in a Repeater or a Loader.
    BringToLife(0);
    Engine::Get().dispatcher.RunQueued();

    ForEach(0, [](Component& component) {
        if (component.isActive && component.phase == Component::Phase::CREATED) {
            component.phase = Component::Phase::STARTED;
            component.OnFirstFrame();
        }
    });
    ForEach(0, [](Component& component) {
        if (component.isActive && component.phase == Component::Phase::STARTED)
            component.OnFrame();
    });
    ForEach(0, [&](Component& component) {
        if (!component.routines.IsIdle())
            component.routines.Step(frameNumber, frameTime);
    });

    delayedDestructions.Step(frameNumber, frameTime);
    // Deleting an item may also delete others in the list; their pointers then read null, and
    // deleting null does nothing.
    for (const QPointer<QQuickItem>& item : std::exchange(destroyed, {}))
        delete item.data();
    std::erase(components, nullptr);
}

void Scene::Abandon()
{
    ForEach(0, [](Component& component) {
        component.phase = Component::Phase::DESTROYED;
        component.isActive = false;
        component.routines.StopAll();
        component.lifetime.Renew();
    });
}

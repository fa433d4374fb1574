#pragma once

#include "engine/scene/Component.h"

#include <QPointer>
#include <QVariantMap>

#include <cstdint>
#include <stdexcept>
#include <vector>

class QQmlComponent;

// Every component of the running game, in the order of creation, which is also their order within a frame.
class Scene {
public:
    // Makes a copy of a template below the parent. Its components have had OnCreate and OnEnable on return.
    template <class Item = QQuickItem>
    static Item& Instantiate(QQmlComponent* prefab, QQuickItem* parent, const QVariantMap& properties = {})
    {
        return dynamic_cast<Item&>(Current().Create(prefab, parent, properties));
    }

    // Hides the item and ends its components at once; the memory goes at the end of the frame.
    static void Destroy(QQuickItem* item);
    static void DestroyAfter(QQuickItem* item, float seconds);

    // The first component, shown or not, that is or implements the type; null when there is none.
    template <class Type>
    static Type* Find()
    {
        static QPointer<Component> owner;
        static Type* found = nullptr;
        static std::uint64_t searchedAt = 0;
        if (owner && !owner->IsDestroyed())
            return found;
        if (std::exchange(searchedAt, additions) == additions && !found)
            return nullptr;
        for (Component* component : Current().components)
            if (component && !component->IsDestroyed() && (found = dynamic_cast<Type*>(component))) {
                owner = component;
                return found;
            }
        return found = nullptr;
    }

    // The component that implements an interface, or else the interface's own do-nothing form.
    template <class Interface>
    static Interface& Use()
    {
        static Interface doNothing;
        Interface* found = Find<Interface>();
        return found ? *found : doNothing;
    }

    std::uint64_t FrameNumber() const { return frameNumber; }

    void RunFrame(float frameTime);
    // Ends every component without a further call, before the items are taken down.
    void Abandon();

private:
    friend class Component;

    static Scene& Current();

    void Add(Component& component);
    void Remove(Component& component);
    QQuickItem& Create(QQmlComponent* prefab, QQuickItem* parent, const QVariantMap& properties);
    void BringToLife(std::size_t first);
    void EndComponents(QQuickItem& item);

    // Visits those that exist now, from an index on; the visitor may add and remove components.
    template <class Visit>
    void ForEach(std::size_t first, Visit visit);

    static inline std::uint64_t additions = 0;

    // A removed component leaves a null until the end of the frame.
    std::vector<Component*> components;
    std::vector<QPointer<QQuickItem>> destroyed;
    RoutineRunner delayedDestructions;
    std::uint64_t frameNumber = 0;
};

// Gives a component of which the scene holds one its static accessor.
template <class Type>
class Single {
public:
    // Null while the scene holds none.
    static Type* Instance() { return Scene::Find<Type>(); }
};

#pragma once

#include "engine/events/Lifetime.h"
#include "engine/log/Log.h"

#include <functional>
#include <memory>
#include <vector>

// A typed event. Raising it calls every listener at once, in the order in which they were added.
template <class... Payload>
class GenericGameEvent {
public:
    using Callback = std::function<void(const Payload&...)>;

    GenericGameEvent() = default;
    GenericGameEvent(const GenericGameEvent&) = delete;
    GenericGameEvent& operator=(const GenericGameEvent&) = delete;
    GenericGameEvent(GenericGameEvent&&) noexcept = default;

    // The listener stays until its owner's lifetime ends.
    void Listen(const Lifetime& owner, Callback callback) { Add(owner, std::move(callback), false); }
    void ListenOnce(const Lifetime& owner, Callback callback) { Add(owner, std::move(callback), true); }

    void Raise(const Payload&... payload) const
    {
        // A listener may add listeners, or even destroy this event.
        const auto called = listeners;
        for (const auto& listener : called) {
            if (listener->owner.expired())
                continue;
            if (listener->once)
                listener->owner.reset();
            Log::Attempt([&] { listener->callback(payload...); });
        }
    }

private:
    struct Listener {
        std::weak_ptr<void> owner;
        Callback callback;
        bool once;
    };

    void Add(const Lifetime& owner, Callback callback, bool once)
    {
        std::erase_if(listeners, [](const auto& listener) { return listener->owner.expired(); });
        listeners.push_back(std::make_shared<Listener>(Listener{owner.Watch(), std::move(callback), once}));
    }

    std::vector<std::shared_ptr<Listener>> listeners;
};

#pragma once

#include <memory>
#include <utility>

// Held by whoever listens or waits for something. Its end cancels every listener and callback tied to it.
class Lifetime {
public:
    Lifetime() = default;
    Lifetime(const Lifetime&) = delete;
    Lifetime& operator=(const Lifetime&) = delete;

    std::weak_ptr<void> Watch() const { return token; }

    // Cancels what is tied to it so far and starts afresh.
    void Renew() { token = std::make_shared<char>(); }

    // A callback that does nothing once this lifetime has ended.
    template <class Callback>
    auto Guard(Callback callback) const
    {
        return [alive = Watch(), callback = std::move(callback)](auto&&... values) mutable {
            if (!alive.expired())
                callback(std::forward<decltype(values)>(values)...);
        };
    }

private:
    std::shared_ptr<void> token = std::make_shared<char>();
};

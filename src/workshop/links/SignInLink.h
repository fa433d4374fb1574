#pragma once

#include <functional>

class SignInLink {
public:
    virtual ~SignInLink() = default;

    // Calls back once it knows who is signed in and has synchronised that player's cloud save.
    virtual void Init(std::function<void()> onInitialized) { onInitialized(); }
};

#pragma once

#include "engine/events/GenericGameEvent.h"

#include <string>

// Whoever vouches for the player. What fails throws std::runtime_error.
class AuthService {
public:
    virtual ~AuthService() = default;

    // Proof of the account that this device is used with.
    virtual std::string RequestCredential() = 0;
    virtual void SignIn(const std::string& credential) = 0;
    virtual void SignOut() = 0;
    // Empty while nobody is signed in.
    virtual std::string CurrentUserId() const = 0;

    GenericGameEvent<> OnStateChanged;
};

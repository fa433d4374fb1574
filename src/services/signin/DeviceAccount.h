#pragma once

#include "engine/scene/Component.h"
#include "services/signin/AuthService.h"

// Our own stand-in for a sign-in service: the "account" setting, or else the login name, is the account. Who
// is signed in is remembered in a file of its own, which outlives a damaged save.
class DeviceAccount : public Component, public AuthService {
    Q_OBJECT
    QML_ELEMENT

public:
    std::string RequestCredential() override;
    void SignIn(const std::string& credential) override;
    void SignOut() override;
    std::string CurrentUserId() const override;
};

#pragma once

#include "engine/scene/Scene.h"
#include "services/signin/AuthService.h"
#include "workshop/links/SignInLink.h"

// Watches who is signed in, and ties the cloud save and the player's documents to that player.
class FirebaseAuthManager : public Component, public SignInLink, public Single<FirebaseAuthManager> {
    Q_OBJECT
    QML_ELEMENT

public:
    static AuthService& Auth() { return *Scene::Find<AuthService>(); }

    void Init(std::function<void()> authInitializedCb) override;

    // Throws what the service throws.
    static void SignInWithCredential(const std::string& credential);
    static void SignOut() { Auth().SignOut(); }

private:
    void QueueEvaluation(const std::function<void()>& authInitializedCb);
    void AuthStateChanged(const std::function<void()>& authInitializedCb);

    std::string user;
};

/*
 * Turns sign-in changes into work on the cloud save. Each change is queued on the dispatcher, and
 * the evaluation then compares the service's user at that moment with the one remembered here, so
 * it follows the present state and not the event. Init starts the listening and queues a first
 * evaluation, which carries the start-up callback.
 */
#include "services/signin/FirebaseAuthManager.h"

#include "engine/Engine.h"
#include "services/database/DatabaseManager.h"
#include "services/save/FirebaseRemoteSave.h"

void FirebaseAuthManager::Init(std::function<void()> authInitializedCb)
{
    Listen(Auth().OnStateChanged, [this] { QueueEvaluation({}); });
    QueueEvaluation(authInitializedCb);
}

void FirebaseAuthManager::SignInWithCredential(const std::string& credential)
{
    try {
        Auth().SignIn(credential);
    } catch (const std::exception& error) {
        Log::Info("Sign in result: Faulted");
        Log::Error(error.what());
        throw;
    }
    Log::Info("Sign in result: RanToCompletion");
    Log::Info("Successful sign in.");
}

void FirebaseAuthManager::QueueEvaluation(const std::function<void()>& authInitializedCb)
{
    Engine::Get().dispatcher.Enqueue(
        Callback([this, authInitializedCb] { AuthStateChanged(authInitializedCb); }));
}

void FirebaseAuthManager::AuthStateChanged(const std::function<void()>& authInitializedCb)
{
    FirebaseRemoteSave* cloudSave = FirebaseRemoteSave::Instance();
    const std::string previous = std::exchange(user, Auth().CurrentUserId());
    Log::Info("Auth state change." + (user.empty() ? "No user." : " new user: " + user));
    DatabaseManager::SetUserId(user);

    // A repeated event changes nothing, nor does a start with nobody signed in, where both ids are
    // empty.
    if (user == previous) {
        Log::Info(std::string("User unchanged. Auth callback: ") + (authInitializedCb ? "start-up" : ""));
    } else if (user.empty()) {
        Log::Info("Signed out " + previous);
        if (cloudSave)
            cloudSave->DeInit();
        Log::Info("Did not sign in.");
    } else {
        Log::Info("Signed in " + user);
        if (cloudSave) {
            cloudSave->Init(user);
            // The synchronisation takes the callback over, so this path must not reach the call
            // below as well.
            return cloudSave->SyncRemoteSave(authInitializedCb);
        }
    }
    if (authInitializedCb)
        authInitializedCb();
}

/*
 * Signs in by two steps, obtaining a credential and then handing it over, and sets the panel from
 * the service's own user id after success and failure alike.
 */
#include "services/signin/UIGoogleSignIn.h"

#include "engine/popup/UIPopup.h"
#include "services/signin/FirebaseAuthManager.h"

void UIGoogleSignIn::OnLogInButtonClick()
{
    std::string credential;
    try {
        credential = FirebaseAuthManager::Auth().RequestCredential();
    } catch (const std::exception& error) {
        // As when the player turns the device's account prompt down: the panel stays as it was.
        Log::Error(std::string("Google sign  in failed. ") + error.what());
        return UpdateVisuals();
    }
    try {
        FirebaseAuthManager::SignInWithCredential(credential);
    } catch (const std::exception& error) {
        // Unlike a credential that could not be had, a failed sign-in is told to the player. The
        // panel is refreshed at once below, and again through the popup's callback.
        UIPopup::Instance()->Show(std::string("Google sign in failed ") + error.what(),
                                  Callback(&UIGoogleSignIn::UpdateVisuals));
    }
    UpdateVisuals();
}

void UIGoogleSignIn::OnLogOutButtonClick()
{
    FirebaseAuthManager::SignOut();
    UpdateVisuals();
}

void UIGoogleSignIn::UpdateVisuals()
{
    const std::string userId = FirebaseAuthManager::Auth().CurrentUserId();
    isSignedIn = !userId.empty();
    userIdText = isSignedIn ? "Your Id: " + userId : "";
}

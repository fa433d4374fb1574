#include "services/signin/UIGoogleSignIn.h"

#include "engine/popup/UIPopup.h"
#include "services/signin/FirebaseAuthManager.h"

void UIGoogleSignIn::OnLogInButtonClick()
{
    const char* failure = "Google sign in failed. ";
    try {
        const std::string credential = FirebaseAuthManager::Auth().RequestCredential();
        failure = "Google sign in failed ";
        FirebaseAuthManager::SignInWithCredential(credential);
    } catch (const std::exception& error) {
        UIPopup::Instance()->Show(std::string(failure) + error.what());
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

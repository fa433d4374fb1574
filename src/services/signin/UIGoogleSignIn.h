#pragma once

#include "engine/scene/Component.h"

// The settings window's panel for signing in and out.
class UIGoogleSignIn : public Component {
    Q_OBJECT
    QML_ELEMENT

    STATE(bool, isSignedIn)
    STATE(QString, userIdText)

public:
    Q_INVOKABLE void OnLogInButtonClick();
    Q_INVOKABLE void OnLogOutButtonClick();
    void UpdateVisuals();

private:
    void OnEnable() override { UpdateVisuals(); }
};

#pragma once

#include "engine/controls/Clickable.h"
#include "workshop/shops/build/UIBuildShop.h"
#include "workshop/shops/upgrade/UIUpgradeShop.h"

// A step of the workshop's tutorial, which runs while it is shown.
class UITutorialStep : public Component {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Only its kinds are placed.")

public:
    GenericGameEvent<> OnContinue;
};

// A step that ends when one button is pressed.
class UIButtonTutorialStep : public UITutorialStep {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Only its kinds are placed.")

    SCENE_DATA(Clickable*, button)

public:
    Q_INVOKABLE virtual void OnButtonClick() { OnContinue.Raise(); }

protected:
    void OnEnable() override;
    void OnDisable() override { listening.Renew(); }

    // For a shop's button, which lasts only as long as the shown vehicle.
    void SetButton(Clickable* shopButton);

private:
    Lifetime listening;
};

// Buy the first part.
class UITutorialStep1 : public UIButtonTutorialStep {
    Q_OBJECT
    QML_ELEMENT

    SCENE_DATA(UIBuildShop*, buildShop)

public:
    void OnButtonClick() override;

private:
    void OnEnable() override;
    void OnDisable() override;
};

class UITutorialStep2 : public UIButtonTutorialStep {
    Q_OBJECT
    QML_ELEMENT

public:
    void OnButtonClick() override;
};

// Upgrade the first part.
class UITutorialStep3 : public UIButtonTutorialStep {
    Q_OBJECT
    QML_ELEMENT

    SCENE_DATA(UIUpgradeShop*, upgradeShop)
    SCENE_DATA(UIBuildShop*, buildShop)

public:
    void OnButtonClick() override;

private:
    void OnEnable() override;
    void OnDisable() override;
};

class UITutorialStep4 : public UIButtonTutorialStep {
    Q_OBJECT
    QML_ELEMENT

public:
    void OnButtonClick() override;
};

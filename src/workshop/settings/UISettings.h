/*
 * Declares the settings window and a button that opens it through the single UISettings instance.
 */
#pragma once

#include "engine/scene/Scene.h"

// The settings window. The switches themselves are the audio manager's.
class UISettings : public Component, public Single<UISettings> {
    Q_OBJECT
    QML_ELEMENT

    STATE(bool, isOpen)
    STATE(bool, isMusicOn, true)
    STATE(bool, isSoundOn, true)
    STATE(QString, versionText)

public:
    Q_INVOKABLE void Open();
    Q_INVOKABLE void Close() { isOpen = false; }
    // Leaves isMusicOn alone: the shown switch follows when UpdateSwitches next copies the audio
    // manager's value.
    Q_INVOKABLE void SetMusicOn(bool on);
    Q_INVOKABLE void SetSoundOn(bool on);

private:
    void OnCreate() override;
    void OnFrame() override;

    void UpdateSwitches();
};

class UISettingsButton : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    Q_INVOKABLE void OpenSettings() { UISettings::Instance()->Open(); }
};

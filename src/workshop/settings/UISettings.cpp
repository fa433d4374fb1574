/*
 * Passes the music and sound switches on to the audio manager and copies its values back on each
 * frame while the window is open, so a change made elsewhere shows as well.
 */
#include "workshop/settings/UISettings.h"

#include "engine/sound/AudioManager.h"
#include "workshop/startup/Init.h"

void UISettings::Open()
{
    isOpen = true;
    UpdateSwitches();
}

void UISettings::SetMusicOn(bool on)
{
    AudioManager::Instance()->SetMusicOn(on);
}

void UISettings::SetSoundOn(bool on)
{
    AudioManager::Instance()->SetSoundOn(on);
}

void UISettings::OnCreate()
{
    versionText = "v" + Init::VersionText();
}

void UISettings::OnFrame()
{
    if (isOpen)
        UpdateSwitches();
}

void UISettings::UpdateSwitches()
{
    isMusicOn = AudioManager::Instance()->IsMusicOn();
    isSoundOn = AudioManager::Instance()->IsSoundOn();
}

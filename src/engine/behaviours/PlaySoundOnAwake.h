#pragma once

#include "engine/sound/AudioManager.h"

// Plays a sound on its first frame, or a while after.
class PlaySoundOnAwake : public Component {
    Q_OBJECT
    QML_ELEMENT

    SCENE_DATA(QString, soundName)
    SCENE_DATA(float, delay)

private:
    void OnFirstFrame() override { StartRoutine(Play()); }

    Routine Play()
    {
        if (delay > 0)
            co_await Wait(delay);
        AudioManager::Instance()->PlaySound(soundName.toStdString());
    }
};

#pragma once

#include "engine/sound/AudioManager.h"

// Music and sounds that a later-loaded part of the game brings along.
class AdditionalAudioContainer : public Component {
    Q_OBJECT
    QML_ELEMENT

    SCENE_DATA(QStringList, music)
    SCENE_DATA(QStringList, sounds)

public:
    void AddAudio(AudioManager& audioManager) const { audioManager.AddSources(music, sounds); }
};

#pragma once

#include "engine/scene/Scene.h"
#include "engine/sound/AudioSource.h"

#include <deque>

// Plays the bundle's sounds and music by name. The clips "Name-1.wav", "Name-2.wav"... are variants of one
// name.
class AudioManager : public Component, public Single<AudioManager> {
    Q_OBJECT
    QML_ELEMENT

    // The first piece of music plays from the start.
    SCENE_DATA(QStringList, music)
    SCENE_DATA(QStringList, sounds)

public:
    void PlaySound(std::string_view soundName);
    void PlayRandomSound(std::string_view soundName);
    // Throws for a name that no music has.
    void PlayMusic(std::string_view musicName);

    bool IsMusicOn() const { return isMusicOn; }
    bool IsSoundOn() const { return isSoundOn; }
    bool IsAudioSuspended() const { return isAudioSuspended; }
    Q_INVOKABLE void SetMusicOn(bool on);
    Q_INVOKABLE void SetSoundOn(bool on);
    void SetAudioSuspended(bool suspended);

    bool IsPlaying(std::string_view name) const;

    // Names that it already has are left as they are.
    void AddSources(const QStringList& moreMusic, const QStringList& moreSounds);

private:
    void OnCreate() override;
    void OnFirstFrame() override;

    void PlayMusic(AudioSource& source);
    void UpdateMusic();
    void StopSounds();
    // Empty while sounds may not be played.
    std::vector<AudioSource*> PlayableVariants(std::string_view soundName);

    std::deque<AudioSource> musicSources;
    std::deque<AudioSource> soundSources;
    AudioSource* currentMusic = nullptr;
    bool isMusicOn = true;
    bool isSoundOn = true;
    bool isAudioSuspended = false;
};

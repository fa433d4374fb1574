/*
 * Plays one clip through a QSoundEffect that is made at the first Play that can be heard. The two
 * flags are kept apart from it, so the state is right even when there is no output.
 */
#include "engine/sound/AudioSource.h"

#include "engine/Engine.h"

#include <QAudioDevice>
#include <QMediaDevices>
#include <QSoundEffect>

namespace {

constexpr float MUSIC_VOLUME = 0.55f;

bool CanBeHeard()
{
    // Settled at the first call, so a device plugged in later changes nothing.
    static const bool hasDevice = Engine::Get().hasSound && !QMediaDevices::audioOutputs().isEmpty();
    return hasDevice;
}

} // namespace

AudioSource::AudioSource(QString name, std::filesystem::path clip, Kind kind)
    : name(std::move(name)), clip(std::move(clip)), kind(kind)
{
}

AudioSource::~AudioSource() = default;

bool AudioSource::IsNamed(std::string_view other) const
{
    return name.compare(QLatin1String(other.data(), qsizetype(other.size())), Qt::CaseInsensitive) == 0;
}

void AudioSource::Play()
{
    // Must be read before the flags below are overwritten.
    const bool goesOn = kind == Kind::MUSIC && (isPlaying || isPaused);
    isPlaying = true;
    isPaused = false;
    if (!CanBeHeard())
        return;
    if (!output) {
        output = std::make_unique<QSoundEffect>();
        output->setSource(QUrl::fromLocalFile(ToQString(clip.string())));
        if (kind == Kind::MUSIC) {
            output->setLoopCount(QSoundEffect::Infinite);
            output->setVolume(MUSIC_VOLUME);
        }
    }
    output->setMuted(false);
    if (!goesOn) {
        output->stop();
        output->play();
    }
}

void AudioSource::Pause()
{
    // Stopped music is not marked as paused, so its next Play starts from the beginning.
    if (!std::exchange(isPlaying, false))
        return;
    isPaused = true;
    if (output)
        output->setMuted(true);
}

void AudioSource::Stop()
{
    isPlaying = isPaused = false;
    if (output)
        output->stop();
}

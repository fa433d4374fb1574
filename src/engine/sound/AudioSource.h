#pragma once

#include <QString>

#include <filesystem>
#include <memory>

class QSoundEffect;

// One clip under the name it is played by. Without a sound device it stays silent but keeps its state.
class AudioSource {
public:
    enum class Kind { MUSIC, SOUND };

    AudioSource(QString name, std::filesystem::path clip, Kind kind);
    ~AudioSource();

    bool IsNamed(std::string_view other) const;
    // Started and not stopped since; a sound that has run out still counts.
    bool IsPlaying() const { return isPlaying; }

    // A sound starts again from its beginning; music that is playing goes on.
    void Play();
    // Silences music without sending it back to its beginning.
    void Pause();
    void Stop();

private:
    QString name;
    std::filesystem::path clip;
    Kind kind;
    bool isPlaying = false;
    bool isPaused = false;
    std::unique_ptr<QSoundEffect> output;
};

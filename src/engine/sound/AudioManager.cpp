/*
 * Loads clips by name and decides when they may be heard. AddSources fills one deque for music and
 * one for sounds. Sounds are checked against the switches when they are played, and stopped when a
 * switch goes off. Music has one current piece, and every change of switch, suspension or engine
 * pause goes through UpdateMusic, which sets that piece to playing, muted or stopped.
 */
#include "engine/sound/AudioManager.h"

#include "engine/Engine.h"
#include "engine/files/Files.h"

#include <QFileInfo>

#include <fmt/format.h>

namespace {

auto Named(std::string_view name)
{
    return [name](const AudioSource& source) { return source.IsNamed(name); };
}

void AddClips(std::deque<AudioSource>& sources, const QString& name, AudioSource::Kind kind)
{
    // The comparison ignores case, so names that differ only in case count as one.
    if (std::ranges::any_of(sources, Named(name.toStdString())))
        return;
    const auto add = [&](const QString& stem) {
        const std::filesystem::path clip = Files::Bundle() / "sounds" / (stem.toStdString() + ".wav");
        const bool exists = QFileInfo(clip).isFile();
        if (exists)
            sources.emplace_back(name, clip, kind);
        return exists;
    };
    int variants = 0;
    // Stops at the first gap: with Tap-1, Tap-2 and Tap-4 on disk, the last is not found.
    while (add(QString("%1-%2").arg(name).arg(variants + 1)))
        ++variants;
    // The plain clip is tried even when numbered ones exist, and joins them as the last variant.
    if (!add(name) && variants == 0)
        Log::Error(fmt::format("There is no clip for {}.", name.toStdString()));
}

} // namespace

void AudioManager::OnCreate()
{
    AddSources(music, sounds);
    Listen(Engine::Get().OnPaused, [this](DateTime) { UpdateMusic(); });
    Listen(Engine::Get().OnResumed, &AudioManager::UpdateMusic);
}

void AudioManager::OnFirstFrame()
{
    PlayMusic(music.value(0).toStdString());
}

void AudioManager::AddSources(const QStringList& moreMusic, const QStringList& moreSounds)
{
    for (const QString& name : moreMusic)
        AddClips(musicSources, name, AudioSource::Kind::MUSIC);
    for (const QString& name : moreSounds)
        AddClips(soundSources, name, AudioSource::Kind::SOUND);
}

void AudioManager::PlaySound(std::string_view soundName)
{
    // The front is the lowest numbered variant, or the plain clip when there are no numbered ones.
    if (const auto variants = PlayableVariants(soundName); !variants.empty())
        variants.front()->Play();
}

void AudioManager::PlayRandomSound(std::string_view soundName)
{
    // The check for emptiness also keeps the random index from being drawn out of zero variants.
    if (const auto variants = PlayableVariants(soundName); !variants.empty())
        variants[Engine::Get().chance.Below(variants.size())]->Play();
}

std::vector<AudioSource*> AudioManager::PlayableVariants(std::string_view soundName)
{
    if (!isSoundOn || isAudioSuspended)
        return {};
    std::vector<AudioSource*> variants;
    for (AudioSource& source : soundSources)
        if (source.IsNamed(soundName))
            variants.push_back(&source);
    if (variants.empty())
        Log::Warning(fmt::format("Sound does not exist: {}", soundName));
    return variants;
}

void AudioManager::PlayMusic(std::string_view musicName)
{
    const auto found = std::ranges::find_if(musicSources, Named(musicName));
    if (found == musicSources.end())
        throw std::logic_error(fmt::format("Music does not exist: {}", musicName));
    PlayMusic(*found);
}

void AudioManager::PlayMusic(AudioSource& source)
{
    // Asking for the piece that is already current neither restarts it nor changes its state.
    if (currentMusic == &source)
        return;
    if (currentMusic)
        currentMusic->Stop();
    // Points into the deque, which is sound because adding at the end of a deque leaves its
    // elements where they are. A vector would move them.
    currentMusic = &source;
    UpdateMusic();
}

void AudioManager::SetMusicOn(bool on)
{
    isMusicOn = on;
    UpdateMusic();
}

void AudioManager::SetSoundOn(bool on)
{
    isSoundOn = on;
    if (!on)
        StopSounds();
}

void AudioManager::SetAudioSuspended(bool suspended)
{
    isAudioSuspended = suspended;
    if (suspended)
        StopSounds();
    UpdateMusic();
}

bool AudioManager::IsPlaying(std::string_view name) const
{
    const auto plays = [name](const AudioSource& source) {
        return source.IsNamed(name) && source.IsPlaying();
    };
    return std::ranges::any_of(musicSources, plays) || std::ranges::any_of(soundSources, plays);
}

void AudioManager::UpdateMusic()
{
    if (!currentMusic)
        return;
    // Stop loses the position and Pause does not. Music therefore starts from its beginning after
    // a suspension or an engine pause, but goes on after being switched off and on. The order
    // matters too: while suspended, switching music on does not start it.
    if (isAudioSuspended || Engine::Get().IsPaused())
        currentMusic->Stop();
    else if (isMusicOn)
        currentMusic->Play();
    else
        currentMusic->Pause();
}

void AudioManager::StopSounds()
{
    for (AudioSource& source : soundSources)
        source.Stop();
}

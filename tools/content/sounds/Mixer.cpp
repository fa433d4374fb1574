/*
 * Turns a score into finished samples: notes are laid over one another, rumble is taken out,
 * echoes are added, and the result is folded into a loop or trimmed. The order matters. Echoes
 * need the silent tail that PlayNotes leaves, the fold follows them so that they wrap too, and the
 * level is set once the fold has changed the peaks. One Chance, made from the variant, serves the
 * whole mix.
 */
#include "content/sounds/Mixer.h"

#include "content/sounds/Filter.h"
#include "engine/chance/Chance.h"

#include <map>
#include <tuple>

namespace {

constexpr double SEMITONES_BETWEEN_VARIANTS = 1.3;
constexpr double TAIL_SECONDS = 2;
constexpr double LOUDNESS_WINDOW = 0.2;
constexpr double FADE_SECONDS = 0.02;
constexpr double RUMBLE_CUTOFF = 35;
constexpr double SMALL_SPEAKER_CUTOFF = 120;
constexpr double PEAK_LIMIT = 0.8;
constexpr float SILENCE = 0.001f;

Samples PlayNotes(const Score& score, double detune, Chance& chance)
{
    // Music repeats a few dozen notes thousands of times, so each is synthesised once.
    std::map<std::tuple<const Patch*, double, double>, Samples> played;
    Samples output;
    for (const Note& note : score.notes) {
        // Detune is the same throughout a call, so it needs no place in the key. The gain below
        // stays out of the stored sound, so repeats can still differ.
        Samples& sound = played[{note.patch.get(), note.frequency, note.seconds}];
        if (sound.empty())
            sound = note.patch->Play(note.frequency * detune, note.seconds, chance);

        // No player strikes twice with the same force.
        const auto gain = static_cast<float>(note.gain) * chance.Range(0.88f, 1.f);
        const std::size_t start = SampleCount(note.start);
        // Notes may overlap and come in any order; the output grows to the furthest end so far.
        output.resize(std::max(output.size(), start + sound.size()));
        for (std::size_t i = 0; i < sound.size(); ++i)
            output[start + i] += sound[i] * gain;
    }
    // Leaves silence for the echoes to ring in, since AddRoom does not lengthen the sound.
    output.resize(output.size() + SampleCount(TAIL_SECONDS));
    return output;
}

// Adds echoes that come round at a fixed delay, duller each time.
void AddEchoes(Samples& output, const Samples& input, double delay)
{
    constexpr double SECONDS_TO_DIE_AWAY = 1.4;
    // The share kept each time round that leaves a thousandth, or -60 dB, after 1.4 seconds. A
    // delay of 0.035 keeps 0.84, before the dulling takes its part.
    const double feedback = std::pow(0.001, delay / SECONDS_TO_DIE_AWAY);
    std::vector<double> line(SampleCount(delay));
    double dulled = 0;
    for (std::size_t i = 0, at = 0; i < input.size(); ++i, at = at + 1 < line.size() ? at + 1 : 0) {
        // A low-pass inside the feedback, so high sounds die away sooner. The cell is read here
        // before it is overwritten below, which makes the delay exactly one line long.
        dulled += 0.55 * (line[at] - dulled);
        output[i] += static_cast<float>(dulled);
        line[at] = input[i] + dulled * feedback;
    }
}

// An all-pass filter: smears separate echoes into a wash without colouring them.
void Diffuse(Samples& samples, double delay)
{
    constexpr float FEEDBACK = 0.6f;
    Samples line(SampleCount(delay));
    for (std::size_t i = 0; i < samples.size(); ++i) {
        float& delayed = line[i % line.size()];
        const float fed = samples[i] + FEEDBACK * delayed;
        // A single 1 comes out as -0.6, then 0.64, 0.384 and so on, one delay apart; the squares
        // add up to 1, so no energy is gained or lost.
        samples[i] = delayed - FEEDBACK * fed;
        delayed = fed;
    }
}

void AddRoom(Samples& samples, double amount)
{
    Samples echoes(samples.size());
    // These run side by side, each fed by the dry sound, with unequal delays so that their echoes
    // seldom coincide. The diffusers then work one after another on the sum.
    for (const double delay : {0.0293, 0.0337, 0.0379, 0.0419, 0.0467, 0.0531})
        AddEchoes(echoes, samples, delay);
    for (const double delay : {0.0113, 0.0047, 0.0017})
        Diffuse(echoes, delay);
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] += static_cast<float>(amount) * echoes[i];
}

Samples HighPassed(Samples samples, double cutoff)
{
    Filter filter(cutoff);
    for (float& sample : samples)
        sample = static_cast<float>(filter.Split(sample).high);
    return samples;
}

// What still rings at the end is heard over the beginning, so the loop has no seam.
void CloseLoop(Samples& samples, std::size_t length)
{
    // A tail longer than the loop wraps more than once: with length 100, sample 250 is added to
    // sample 50. The length must not be zero.
    for (std::size_t i = length; i < samples.size(); ++i)
        samples[i % length] += samples[i];
    samples.resize(length);
}

// The RMS of the loudest moment, leaving out the bass that a phone cannot play.
double Loudness(const Samples& samples)
{
    const Samples heard = HighPassed(samples, SMALL_SPEAKER_CUTOFF);
    const std::size_t window = SampleCount(LOUDNESS_WINDOW);
    double energy = 0;
    double most = 0;
    for (std::size_t i = 0; i < heard.size(); ++i) {
        // A running sum: the newest square enters and the one a window older leaves, so the cost
        // does not depend on the window.
        energy += heard[i] * heard[i] - (i < window ? 0 : heard[i - window] * heard[i - window]);
        most = std::max(most, energy);
    }
    // Divides by the full window even for shorter sounds, so a steady one that fills half of it
    // reads about 0.71 of its own RMS.
    return std::sqrt(most / static_cast<double>(window));
}

void SetLevel(Samples& samples, double decibels)
{
    const auto [lowest, highest] = std::ranges::minmax(samples);
    const double wanted = std::pow(10, decibels / 20) / Loudness(samples);
    // For -20 decibels, a loudness of 0.05 asks for a gain of 2, but a peak of 0.5 allows just
    // 1.6, and the smaller gain wins.
    const auto gain = static_cast<float>(std::min(wanted, PEAK_LIMIT / std::max(-lowest, highest)));
    for (float& sample : samples)
        sample *= gain;
}

void TrimTail(Samples& samples)
{
    // The threshold is absolute, so the level must be set first. Samples that are all below it
    // leave nothing, and the fade then does no steps.
    while (!samples.empty() && std::abs(samples.back()) < SILENCE)
        samples.pop_back();
    const std::size_t fade = std::min(samples.size(), SampleCount(FADE_SECONDS));
    // Counts back from the end: the last sample becomes 0 and earlier ones keep more, so the cut
    // makes no click.
    for (std::size_t i = 0; i < fade; ++i)
        samples[samples.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
}

} // namespace

Samples Mix(const Score& score, int variant)
{
    Chance chance(variant);
    // Spreads the variants evenly about the written pitch. Three of them, numbered from 0, give
    // -1.3, 0 and 1.3 semitones, and the last raises frequencies by a factor of 1.08.
    const double semitones = (variant - (score.variants - 1) / 2.0) * SEMITONES_BETWEEN_VARIANTS;
    Samples samples = HighPassed(PlayNotes(score, std::exp2(semitones / 12), chance), RUMBLE_CUTOFF);
    AddRoom(samples, score.room);

    const bool loops = score.loopSeconds > 0;
    if (loops)
        CloseLoop(samples, SampleCount(score.loopSeconds));
    SetLevel(samples, score.level);
    // A loop must keep its exact length, and a fade at its end would be heard at the seam.
    if (!loops)
        TrimTail(samples);
    return samples;
}

#include "content/sounds/Patch.h"

#include "content/sounds/Filter.h"
#include "engine/chance/Chance.h"

namespace {

constexpr double VIBRATO_RATE = 5.2;
constexpr double VIBRATO_ONSET = 0.4;
// After this many time constants a decay is 60 dB down.
constexpr double DECAYS_TO_SILENCE = 7;
// Pitch and cutoff move slowly, so they are worked out only once in this many samples.
constexpr std::size_t CONTROL_INTERVAL = 16;

// A sawtooth whose jump is rounded over two samples, which keeps high notes from aliasing.
double Saw(double phase, double step)
{
    const double afterJump = std::max(0.0, 1 - phase / step);
    const double beforeJump = std::max(0.0, 1 - (1 - phase) / step);
    return 2 * phase - 1 + afterJump * afterJump - beforeJump * beforeJump;
}

double Oscillate(Wave wave, double phase, double step, Chance& chance)
{
    switch (wave) {
    case Wave::Sine: return std::sin(TURN * phase);
    case Wave::Saw: return Saw(phase, step);
    case Wave::Square: return Saw(phase, step) - Saw(phase < 0.5 ? phase + 0.5 : phase - 0.5, step);
    case Wave::Noise: return chance.Range(-1.f, 1.f);
    }
    return 0;
}

double Duration(const Voice& voice, double held)
{
    return voice.sustain > 0 ? held + voice.release : voice.attack + DECAYS_TO_SILENCE * voice.decay;
}

double Envelope(const Voice& voice, double time, double timeLeft)
{
    const double fall = std::exp(-std::max(0.0, time - voice.attack) / voice.decay);
    const double level = std::min(1.0, time / voice.attack) * std::lerp(voice.sustain, 1.0, fall);
    const double throb = voice.flutter > 0 ? 0.7 + 0.3 * std::cos(TURN * voice.flutter * time) : 1;
    return level * throb * (voice.sustain > 0 ? std::min(1.0, timeLeft / voice.release) : 1);
}

double Pitch(const Voice& voice, double time)
{
    const double depth = voice.vibrato * std::min(1.0, time / VIBRATO_ONSET);
    return voice.ratio * std::lerp(1.0, voice.bend, std::exp(-time / voice.glide)) *
           (1 + depth * std::sin(TURN * VIBRATO_RATE * time));
}

void AddVoice(Samples& output, const Voice& voice, double frequency, double held, Chance& chance)
{
    const double duration = Duration(voice, held);
    const std::size_t start = SampleCount(voice.delay);
    const std::size_t count = SampleCount(duration);
    output.resize(std::max(output.size(), start + count));

    const double cutoff = std::max(voice.low, voice.band);
    Filter filter(cutoff, voice.resonance);
    double phase = 0;
    double step = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const double time = static_cast<double>(i) / SAMPLE_RATE;
        const double envelope = Envelope(voice, time, duration - time);
        if (i % CONTROL_INTERVAL == 0) {
            step = frequency * Pitch(voice, time) / SAMPLE_RATE;
            filter.Tune(cutoff + voice.open * envelope);
        }
        double sample = Oscillate(voice.wave, phase, step, chance);
        if (cutoff > 0) {
            const Filter::Bands bands = filter.Split(sample);
            sample = voice.band > 0 ? bands.band : bands.low;
        }
        output[start + i] += static_cast<float>(sample * envelope * voice.gain);
        phase += step;
        phase -= std::floor(phase);
    }
}

} // namespace

Samples Patch::Play(double frequency, double seconds, Chance& chance) const
{
    Samples output;
    for (const Voice& voice : voices)
        AddVoice(output, voice, frequency, seconds, chance);
    return output;
}

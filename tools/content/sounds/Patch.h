#pragma once

#include "content/sounds/Samples.h"

class Chance;

enum class Wave { Sine, Saw, Square, Noise };

// One oscillator with its envelope and filter. Times are in seconds and frequencies in hertz.
struct Voice {
    Wave wave = Wave::Sine;
    double gain = 1;
    double delay = 0;

    double ratio = 1;    // Of the note's frequency.
    double bend = 1;     // The pitch starts at this multiple...
    double glide = 0.05; // ...and settles with this time constant.
    double vibrato = 0;  // Depth, as a share of the frequency.
    double flutter = 0;  // Rate of a throb in loudness, as of an engine.

    double attack = 0.002;
    double decay = 0.1; // Time constant of the fall to the sustain level.
    double sustain = 0; // Without one, the voice rings out however short the note is.
    double release = 0.08;

    double low = 0;  // Cutoff of a low-pass filter, or...
    double band = 0; // ...the centre of a band-pass filter.
    double open = 0; // Added to either at full loudness: louder is brighter.
    double resonance = 0.7;
};

// An instrument or a noise: voices that sound together.
struct Patch {
    std::vector<Voice> voices;

    Samples Play(double frequency, double seconds, Chance& chance) const;
};

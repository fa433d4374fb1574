#pragma once

#include "content/sounds/Patch.h"

#include <memory>
#include <string>

struct Note {
    std::shared_ptr<const Patch> patch;
    double start;
    double seconds;
    double frequency;
    double gain;
};

// One sound effect or piece of music, ready to be mixed.
struct Score {
    std::string name;
    std::vector<Note> notes;
    double loopSeconds = 0; // Zero for a sound that plays once.
    double level = -20;     // Of its loudest moment, in decibels below full scale.
    double room = 0;        // How much reverberation is added.
    int variants = 1;
};

#pragma once

#include "content/sounds/Samples.h"

#include <filesystem>

// Writes 16-bit mono PCM.
void WriteWavFile(const std::filesystem::path& file, const Samples& samples);

#include "content/sounds/WavFile.h"

#include <cmath>
#include <cstdint>
#include <fstream>
#include <stdexcept>

void WriteWavFile(const std::filesystem::path& file, const Samples& samples)
{
    constexpr int SAMPLE_BYTES = 2;
    constexpr int HEADER_BYTES_AFTER_SIZE = 36;
    constexpr int FORMAT_BYTES = 16;
    constexpr int PCM = 1;
    constexpr int CHANNELS = 1;

    std::string bytes;
    const auto put = [&](std::uint64_t value, int size) {
        for (int i = 0; i < size; ++i)
            bytes += static_cast<char>(value >> (8 * i));
    };
    bytes += "RIFF";
    put(HEADER_BYTES_AFTER_SIZE + samples.size() * SAMPLE_BYTES, 4);
    bytes += "WAVEfmt ";
    put(FORMAT_BYTES, 4);
    put(PCM, 2);
    put(CHANNELS, 2);
    put(SAMPLE_RATE, 4);
    put(SAMPLE_RATE * SAMPLE_BYTES, 4);
    put(SAMPLE_BYTES, 2);
    put(SAMPLE_BYTES * 8, 2);
    bytes += "data";
    put(samples.size() * SAMPLE_BYTES, 4);
    for (const float sample : samples)
        put(std::lround(sample * INT16_MAX), SAMPLE_BYTES);

    if (!(std::ofstream(file, std::ios::binary) << bytes << std::flush))
        throw std::runtime_error("cannot write " + file.string());
}

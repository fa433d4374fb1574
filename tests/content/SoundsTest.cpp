#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <numeric>
#include <span>

namespace {

using Clip = std::vector<double>;

constexpr std::size_t SAMPLE_RATE = 32000;
constexpr int HEADER_BYTES = 44;

Clip ReadClip(const std::filesystem::path& file)
{
    std::ifstream stream(file, std::ios::binary);
    stream.ignore(HEADER_BYTES);
    Clip clip;
    for (unsigned char bytes[2]; stream.read(reinterpret_cast<char*>(bytes), 2);)
        clip.push_back(static_cast<std::int16_t>(bytes[0] | bytes[1] << 8) / 32768.0);
    return clip;
}

std::map<std::string, Clip> ReadClips(std::string_view kind)
{
    std::map<std::string, Clip> clips;
    for (const auto& entry :
         std::filesystem::directory_iterator(std::filesystem::path(BUNDLE_DIR) / "sounds"))
        if (const std::string name = entry.path().stem().string(); name.find(kind) != std::string::npos)
            clips[name] = ReadClip(entry.path());
    EXPECT_FALSE(clips.empty());
    return clips;
}

double Decibels(std::span<const double> clip)
{
    return 10 * std::log10(std::inner_product(clip.begin(), clip.end(), clip.begin(), 0.0) / clip.size());
}

TEST(Sounds, EveryClipIsAudibleWithoutClippingOrOffset)
{
    for (const auto& [name, clip] : ReadClips("")) {
        SCOPED_TRACE(name);
        ASSERT_FALSE(clip.empty());
        const auto [lowest, highest] = std::ranges::minmax(clip);
        EXPECT_LT(std::max(-lowest, highest), 0.9);
        EXPECT_GT(Decibels(clip), -38);
        EXPECT_LT(Decibels(clip), -18);
        EXPECT_NEAR(std::reduce(clip.begin(), clip.end()) / clip.size(), 0, 0.001);
    }
}

TEST(Sounds, EffectsAreShortAndBeginAndEndInSilence)
{
    for (const auto& [name, clip] : ReadClips("Sound")) {
        SCOPED_TRACE(name);
        ASSERT_FALSE(clip.empty());
        EXPECT_LT(clip.size(), 5 * SAMPLE_RATE);
        EXPECT_NEAR(clip.front(), 0, 0.001);
        EXPECT_NEAR(clip.back(), 0, 0.001);
    }
}

TEST(Sounds, MusicIsLongAndLoopsWithoutAClickOrAGap)
{
    for (const auto& [name, clip] : ReadClips("Music")) {
        SCOPED_TRACE(name);
        ASSERT_GE(clip.size(), 60 * SAMPLE_RATE);
        // The first sample lies where the last two were heading.
        EXPECT_NEAR(clip.front(), 2 * clip.back() - clip[clip.size() - 2], 0.001);
        EXPECT_GT(Decibels(std::span(clip).last(SAMPLE_RATE / 4)), -50);
    }
}

} // namespace

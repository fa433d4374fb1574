/*
 * Turns colours into six-digit hex texts and wraps text in colour tags.
 */
#include "engine/text/ColorUtils.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

std::string ColorUtils::ToHex(const Color& color)
{
    // Clamping keeps each channel to two digits; 0.5 becomes 127.5, rounds to 128 and prints as
    // 80.
    const auto byte = [](float channel) { return std::lround(std::clamp(channel, 0.0F, 1.0F) * 255); };
    return fmt::format("{:02X}{:02X}{:02X}", byte(color.red), byte(color.green), byte(color.blue));
}

std::string ColorUtils::Colored(std::string_view text, std::string_view hex)
{
    return fmt::format("<color=#{}>{}</color>", hex, text);
}

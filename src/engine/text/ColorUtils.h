#pragma once

#include <string>
#include <string_view>

// Each channel runs from 0 to 1.
struct Color {
    float red = 0;
    float green = 0;
    float blue = 0;
    float alpha = 1;
};

namespace ColorUtils {

// "RRGGBB", without alpha.
std::string ToHex(const Color& color);

// Wraps a text in the colour tag that labels understand: "<color=#1AE700>text</color>".
std::string Colored(std::string_view text, std::string_view hex);

} // namespace ColorUtils

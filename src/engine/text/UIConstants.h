#pragma once

#include <string_view>

namespace UIConstants {

// Marks what a purchase adds, and a requirement that is met.
inline constexpr std::string_view GREEN_TEXT_HEX = "1AE700";

// Marks what an upgrade of the tap button or of the offline income adds.
inline constexpr std::string_view UPGRADE_GAIN_TEXT_HEX = "71D617";

} // namespace UIConstants

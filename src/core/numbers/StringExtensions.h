#pragma once

#include <string>
#include <string_view>

namespace StringExtensions {

// Only the letters a to z change, whatever the locale.
std::string UppercaseFirst(std::string_view text);

} // namespace StringExtensions

#pragma once

#include <string>
#include <string_view>

namespace StringExtensions {

// Only the letters a to z change, whatever the locale.
std::string UppercaseFirst(std::string_view text);

// The text without leading and trailing white space.
std::string_view Trim(std::string_view text);

} // namespace StringExtensions

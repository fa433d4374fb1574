#pragma once

#include <charconv>
#include <cmath>
#include <concepts>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Nothing here depends on the device's language.
namespace StringUtils {

std::string_view Trim(std::string_view text);
bool IsBlank(std::string_view text);

// Keeps empty pieces, so there is always one more piece than separators. The pieces point into the text.
std::vector<std::string_view> Split(std::string_view text, char separator);

std::string ReplaceLastOccurrence(std::string text, std::string_view pattern, std::string_view replace);

// Escapes a text for a mailto link, in which a blank must be "%20".
std::string EscapeMailString(std::string_view text);

// Reads a whole or floating-point number that fills the text, apart from blanks around it, and fits the type.
template <class Number>
requires std::integral<Number> || std::floating_point<Number> std::optional<Number>
TryParse(std::string_view text)
{
    text = Trim(text);
    if (text.starts_with('+') && !text.starts_with("+-"))
        text.remove_prefix(1);
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc{} || end != text.data() + text.size())
        return std::nullopt;
    if constexpr (std::floating_point<Number>) {
        if (!std::isfinite(number))
            return std::nullopt;
    }
    return number;
}

} // namespace StringUtils

/*
 * Trims, splits, replaces and escapes text byte by byte, with a fixed set of blanks and ASCII
 * ranges instead of functions that follow the locale. The views that Trim and Split return point
 * into the caller's text, which must outlive them.
 */
#include "engine/text/StringUtils.h"

#include <fmt/format.h>

namespace {

constexpr std::string_view BLANKS = " \t\n\v\f\r";

bool IsSafeInUrl(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '_' || c == '.' || c == '~';
}

} // namespace

std::string_view StringUtils::Trim(std::string_view text)
{
    const auto first = text.find_first_not_of(BLANKS);
    if (first == std::string_view::npos)
        return {};
    // For " ab " first is 1 and the last non-blank is at 2, so the length is 2 - 1 + 1 = 2.
    return text.substr(first, text.find_last_not_of(BLANKS) - first + 1);
}

bool StringUtils::IsBlank(std::string_view text)
{
    return Trim(text).empty();
}

std::vector<std::string_view> StringUtils::Split(std::string_view text, char separator)
{
    std::vector<std::string_view> pieces;
    for (auto end = text.find(separator); end != std::string_view::npos; end = text.find(separator)) {
        pieces.push_back(text.substr(0, end));
        // Drops the piece and its separator, so "a,,b" gives "a", an empty piece and "b".
        text.remove_prefix(end + 1);
    }
    pieces.push_back(text);
    return pieces;
}

std::string StringUtils::ReplaceLastOccurrence(std::string text, std::string_view pattern,
                                               std::string_view replace)
{
    // An empty pattern is found at the very end, so the replacement is then appended.
    if (const auto place = text.rfind(pattern); place != std::string::npos)
        text.replace(place, pattern.size(), replace);
    return text;
}

std::string StringUtils::EscapeMailString(std::string_view text)
{
    std::string escaped;
    for (const char c : text) {
        if (IsSafeInUrl(c))
            escaped += c;
        else
            escaped += fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
    return escaped;
}

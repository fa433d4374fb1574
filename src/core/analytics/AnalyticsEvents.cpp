/*
 * Cleans a name one UTF-8 character at a time, so a character of several bytes becomes a single
 * "_": "a-b" gives "a_b".
 */
#include "core/analytics/AnalyticsEvents.h"

#include <locale>

namespace {

// The bytes of the UTF-8 character with which the text begins.
std::string_view FirstCharacter(std::string_view text)
{
    // Takes at least one byte, even a malformed one, so the loop in FormatEventName always moves
    // on.
    std::size_t length = 1;
    // An ASCII byte stands alone; after any other, the continuation bytes (10xxxxxx) belong to the
    // same character.
    while (length < text.size() && (text[0] & 0x80) != 0 && (text[length] & 0xC0) == 0x80)
        ++length;
    return text.substr(0, length);
}

bool IsLetterOrDigit(std::string_view character)
{
    static const std::locale UNICODE("C.UTF-8");
    std::mbstate_t state{};
    const char* read = nullptr;
    wchar_t wide = 0;
    wchar_t* written = nullptr;
    const auto result = std::use_facet<std::codecvt<wchar_t, char, std::mbstate_t>>(UNICODE).in(
        state, character.data(), character.data() + character.size(), read, &wide, &wide + 1, written);
    // Broken or incomplete bytes do not convert to ok and count as neither.
    return result == std::codecvt_base::ok && std::isalnum(wide, UNICODE);
}

} // namespace

std::string AnalyticsEvents::FormatEventName(std::string_view name)
{
    std::string formatted;
    while (!name.empty()) {
        const auto character = FirstCharacter(name);
        formatted += IsLetterOrDigit(character) ? character : "_";
        name.remove_prefix(character.size());
    }
    return formatted;
}

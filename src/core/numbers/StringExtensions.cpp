/*
 * Copies the text and capitalises its first letter by character arithmetic; empty text stays
 * empty.
 */
#include "core/numbers/StringExtensions.h"

std::string StringExtensions::UppercaseFirst(std::string_view text)
{
    std::string result(text);
    if (!result.empty() && result[0] >= 'a' && result[0] <= 'z')
        result[0] = static_cast<char>(result[0] - 'a' + 'A');
    return result;
}

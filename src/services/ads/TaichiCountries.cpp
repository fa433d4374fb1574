/*
 * Picks the revenue threshold by looking the country up in a fixed list; other codes, an empty one
 * included, get the tier 2 value.
 */
#include "services/ads/TaichiCountries.h"

#include <algorithm>

namespace TaichiCountries {

float GetThreshold(std::string_view countryCode)
{
    static constexpr std::string_view TIER_1[] = {
        "qa", "as", "us", "gf", "gl", "nz", "gu", "ad", "tw", "je", "ni", "mq", "gg", "hk", "au", "kr",
        "jp", "ca", "ch", "mv", "fo", "gb", "kw", "il", "dk", "bd", "de", "no", "at", "se", "pr"};
    const auto lower = [](char letter) {
        return letter >= 'A' && letter <= 'Z' ? letter - 'A' + 'a' : letter;
    };
    const auto isCountry = [&](std::string_view code) {
        // Just the given code is lowered, so the list must stay in lower case: "US" matches "us",
        // while "usa" differs in length and does not.
        return std::ranges::equal(code, countryCode, {}, {}, lower);
    };
    return std::ranges::any_of(TIER_1, isCountry) ? TIER_1_THRESHOLD : TIER_2_THRESHOLD;
}

} // namespace TaichiCountries

#pragma once

#include <string_view>

// How much advertisement revenue, in US dollars, is worth reporting in a country.
namespace TaichiCountries {

inline constexpr float TIER_1_THRESHOLD = 0.09f;
inline constexpr float TIER_2_THRESHOLD = 0.01f;

float GetThreshold(std::string_view countryCode);

} // namespace TaichiCountries

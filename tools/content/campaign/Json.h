#pragma once

#include <nlohmann/json.hpp>

using Json = nlohmann::ordered_json;

// A length on the battlefield, or a share, without the digits that nobody could see.
inline double Rounded(double value)
{
    return std::round(value * 1000) / 1000;
}

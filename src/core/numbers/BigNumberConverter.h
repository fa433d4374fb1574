#pragma once

#include "core/numbers/BigNumber.h"

#include <nlohmann/json_fwd.hpp>

// Large numbers in JSON documents.
namespace BigNumberConverter {

// A string in the plain form.
nlohmann::ordered_json Write(const BigNumber& number);
// Takes a number or a string in either form; null is zero. Throws std::invalid_argument for anything else.
BigNumber Read(const nlohmann::ordered_json& json);

} // namespace BigNumberConverter

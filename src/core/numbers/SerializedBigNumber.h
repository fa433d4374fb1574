#pragma once

#include "core/numbers/MathUtils.h"

// A large number held as text in scene data. One made from a number keeps only what the suffix form shows.
class SerializedBigNumber {
public:
    SerializedBigNumber() = default;
    SerializedBigNumber(std::string text) : serializedValue(std::move(text)) {}
    SerializedBigNumber(const char* text) : serializedValue(text) {}
    SerializedBigNumber(const BigNumber& number) : serializedValue(MathUtils::PrefixBigNumber(number)) {}

    const std::string& Text() const { return serializedValue; }
    operator BigNumber() const { return MathUtils::DePrefixBigNumber(serializedValue); }

private:
    std::string serializedValue = "0";
};

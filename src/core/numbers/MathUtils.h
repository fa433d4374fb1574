#pragma once

#include "core/numbers/BigNumber.h"
#include "engine/time/Time.h"

#include <array>

namespace MathUtils {

// "K", "M", "B", "T", then "AA" to "ZZ". Entry i stands for 1000^(i + 1).
extern const std::array<std::string_view, 680> PREFIXES;

// The suffix form: "1.23M" for 1234567. The next suffix starts at about 966 of the one before.
std::string PrefixBigNumber(const BigNumber& number);
// Reads the suffix form or the plain form. Throws std::invalid_argument.
BigNumber DePrefixBigNumber(std::string_view text);

// "1d 2h 3m" or "1 days 2 hours 3 minutes". Empty under a second.
std::string FormatTime(TimeSpan time, bool fullUnitNames = false);

constexpr TimeSpan MinTime(TimeSpan a, TimeSpan b)
{
    return a < b ? a : b;
}

constexpr DateTime MinTime(DateTime a, DateTime b)
{
    return a < b ? a : b;
}

constexpr TimeSpan MaxTime(TimeSpan a, TimeSpan b)
{
    return a > b ? a : b;
}

constexpr DateTime MaxTime(DateTime a, DateTime b)
{
    return a > b ? a : b;
}

// Numerator and denominator, not reduced: 2.50 is 250 / 100.
std::pair<BigInteger, BigInteger> Fraction(const Decimal& number);
BigNumber Factorial(BigNumber n);

template <class Collection>
bool IndexInRange(const Collection& collection, int index)
{
    return index >= 0 && std::cmp_less(index, std::size(collection));
}

} // namespace MathUtils

/*
 * Checks a decimal number that remembers how many decimals it was written with, up to the edges of
 * its range. Equality ignores those decimals, so most expectations go through ExpectTexts, which
 * compares the printed text.
 */
#include "core/numbers/Decimal.h"

#include <gtest/gtest.h>

namespace {

// This is 2^96 - 1; the parsing test refuses the next whole number.
const char* const LARGEST = "79228162514264337593543950335";

void ExpectTexts(std::initializer_list<std::pair<Decimal, const char*>> cases)
{
    for (const auto& [number, text] : cases)
        EXPECT_EQ(number.ToString(), text);
}

} // namespace

TEST(Decimal, ArithmeticKeepsTheScale)
{
    EXPECT_EQ(1.00_dec, 1);
    EXPECT_LT(-0.5_dec, 0.03_dec);
    // A sum takes the longer scale of its operands and a product adds both, so 1.5 * -0.20 has
    // three decimals. Normalized drops the zeros at the end.
    ExpectTexts({{1.00_dec, "1.00"},
                 {1 + 0.030_dec, "1.030"},
                 {0.5_dec - 0.50_dec, "0.00"},
                 {1.5_dec * -0.20_dec, "-0.300"},
                 {1_dec / 4, "0.25"},
                 {3.00_dec / 3, "1.00"},
                 {100 / 0.5_dec, "200"},
                 {(2.500_dec).Normalized(), "2.5"}});
}

TEST(Decimal, RoundsHalvesToEvenWhereDigitsRunOut)
{
    ExpectTexts({{(2.5_dec).Round(), "2"},
                 {(-3.5_dec).Round(), "-4"},
                 {(1.005_dec).Round(2), "1.00"},
                 {(-2.9_dec).Truncate(), "-2"},
                 {2_dec / 3, "0.6666666666666666666666666667"},
                 {100_dec / 3, "33.333333333333333333333333333"},
                 {Decimal::Parse(LARGEST) + 0.4_dec, LARGEST}});
    // The tie would go to the even neighbour, 2^96, which no longer fits; adding 0.4 rounds back
    // down to the limit.
    EXPECT_THROW(Decimal::Parse(LARGEST) + 0.5_dec, std::overflow_error);
    EXPECT_THROW(1_dec / 0, std::domain_error);
}

TEST(Decimal, KeepsTheSignificantDigitsOfFloatingPointNumbers)
{
    // A float keeps seven significant digits, which turns 16777216 into 16777220, and a double
    // sheds the noise of 0.1 + 0.2. A number too small to represent becomes 0 instead of failing.
    ExpectTexts({{Decimal(0.1f), "0.1"},
                 {Decimal(16777216.f), "16777220"},
                 {Decimal(0.1 + 0.2), "0.3"},
                 {Decimal(-1e20), "-100000000000000000000"},
                 {Decimal(1e-300), "0"}});
    EXPECT_EQ((0.3_dec).ToDouble(), 0.3);
}

TEST(Decimal, ParsesOnlyNumbersThatFit)
{
    ExpectTexts({{Decimal::Parse(" -010.50 "), "-10.50"},
                 {Decimal::Parse(".5"), "0.5"},
                 {Decimal::Parse("1.5E+3"), "1500"}});
    // Unlike BigNumber, this refuses 1.2.3 and accepts .5.
    for (const char* text : {"", ".", "1,5", "1.2.3", ".-5", "1 .", "1e", "nan", "1e29", "1e99999999999",
                             "79228162514264337593543950336"})
        EXPECT_FALSE(Decimal::TryParse(text)) << text;
}

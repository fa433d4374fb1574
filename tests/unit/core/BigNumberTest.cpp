/*
 * Checks integers of unlimited size and the fixed-point number built on them, which counts in
 * ten-thousandths. The integer tests gather around 64 and 128 bits, where carries and storage
 * change. The fixed-point tests pin down which way digits are dropped in arithmetic, conversion,
 * printing and parsing, since these differ. Raw lets them state an expected value exactly, without
 * going through a conversion that is itself under test.
 */
#include "core/numbers/BigNumber.h"

#include <gmock/gmock.h>

#include <cmath>

using testing::ThrowsMessage;

namespace {

// Raw(12345678) is 1234.5678.
BigNumber Raw(std::int64_t tenThousandths)
{
    return BigNumber::FromRaw(tenThousandths);
}

} // namespace

TEST(BigInteger, OutgrowsItsInlineStorageAndComesBack)
{
    const BigInteger huge = BigInteger::PowerOfTen(301);
    EXPECT_EQ(huge.ToString(), "1" + std::string(301, '0'));

    BigInteger number = huge;
    number += number;
    BigInteger moved = std::move(number);
    // Assigns to an object that has just been moved from, which must be usable again. It becomes 2
    // * 10^301 - 1, hence the remainder 999.
    number = moved - 1;
    moved /= -huge;
    EXPECT_EQ(moved, -2);
    EXPECT_EQ(number % 1000, 999);
    // A value that shrank from a huge one must hash like one that was small from the start, or
    // equal keys would miss each other.
    EXPECT_EQ(moved.GetHashCode(), BigInteger(-2).GetHashCode());
}

TEST(BigInteger, NarrowsOnlyWhatFits)
{
    EXPECT_EQ(BigInteger(INT64_MIN).ToInt64(), INT64_MIN);
    EXPECT_THROW(BigInteger(UINT64_MAX).ToInt64(), std::overflow_error);
    EXPECT_THROW((BigInteger(INT32_MAX) + 1).ToInt(), std::overflow_error);
}

TEST(BigInteger, DividesTowardZeroOnEitherSideOfTwoWords)
{
    const BigInteger two64 = BigInteger(UINT64_MAX) + 1;
    const BigInteger two128 = two64 * two64;
    const std::pair<BigInteger, BigInteger> cases[] = {
        {two64 * 3 + 7, two64},
        {two128 - 1, two64 + 1},
        {two128 - 1, BigInteger::PowerOfTen(30)},
        {-(two128 - 1), two64 * 1000},
        {two64 * 5, -(two64 * 2)},
        {two64, two128 - 1},
        {two128, two64 + 3},
        {-BigInteger::PowerOfTen(34), BigInteger::PowerOfTen(31) + 1}};
    for (const auto& [dividend, divisor] : cases) {
        const BigInteger quotient = dividend / divisor;
        // A remainder smaller than the divisor and with the dividend's sign, or zero, fits just
        // one quotient: the one cut toward zero. The cases need no precomputed results that way.
        const BigInteger remainder = dividend - quotient * divisor;
        EXPECT_LT(remainder.Abs(), divisor.Abs()) << dividend << " / " << divisor;
        EXPECT_TRUE(remainder.IsZero() || remainder.Sign() == dividend.Sign())
            << dividend << " / " << divisor;
    }
    EXPECT_EQ((two128 - 1) / BigInteger::PowerOfTen(30), 340'282'366);
    // -7 / 2 is -3.5, which goes to -3 and not to -4.
    EXPECT_EQ(-(two64 * 7) / (two64 * 2), -3);
}

TEST(BigInteger, AddsAcrossTheTopOfTwoWords)
{
    const BigInteger two64 = BigInteger(UINT64_MAX) + 1;
    // Doubling 2^127 carries into a 129th bit, past two 64-bit words. The last check subtracts its
    // way back below that limit.
    const BigInteger two127 = two64 * two64 / 2;
    const std::string two128 = "340282366920938463463374607431768211456";
    EXPECT_EQ((two127 + two127).ToString(), two128);
    EXPECT_EQ(((two127 - 1) + (two127 + 1)).ToString(), two128);
    // The sum is 2^128 - 2, the last even value within two words; adding 2 crosses the edge.
    BigInteger sum = two127 - 1;
    sum += two127 - 1;
    EXPECT_EQ((sum + 2).ToString(), two128);
    EXPECT_EQ(two64 + -two64 * 3, -two64 * 2);
    EXPECT_EQ((two127 + two127) - two127, two127);
}

TEST(BigNumber, ArithmeticTruncatesTowardZero)
{
    EXPECT_EQ(2 / BigNumber(3), Raw(6666));
    EXPECT_EQ(BigNumber(-2) / 3, Raw(-6666));
    EXPECT_EQ(3_dec / BigNumber(2), 1.5);
    // The exact product is -0.00000001, which becomes plain zero rather than the next step down.
    EXPECT_EQ(Raw(-1) * Raw(1), 0);
    EXPECT_EQ(Raw(10001) * Raw(10001), Raw(10002));
    // Floor cuts toward zero here, so -2.9999 gives -2, where std::floor would give -3.
    EXPECT_EQ(Raw(-29999).Floor(), -2);
    EXPECT_THROW(BigNumber(5) / 0, std::domain_error);
}

TEST(BigNumber, ConversionDropsDigitsTowardTheNearestWholeNumber)
{
    // The nearest whole number decides the direction: 2.12345 lies nearer 2 and becomes 2.1234,
    // while 2.50005 lies nearer 3 and becomes 2.5001. Negative numbers mirror this. The floats
    // show that their binary noise does not reach the fourth decimal.
    const std::pair<BigNumber, int> cases[] = {
        {2.12345_dec, 21234}, {2.71828_dec, 27183}, {-2.71828_dec, -27183}, {2.50005_dec, 25001},
        {2.5_dec, 25000},     {0.1f, 1000},         {9.982f, 99820},        {1.07525, 10752}};
    for (const auto& [number, raw] : cases)
        EXPECT_EQ(number, Raw(raw));

    EXPECT_THROW(BigNumber(1e30), std::overflow_error);
    EXPECT_THROW(BigNumber(std::nan("")), std::overflow_error);
    // Three decimals survive, and the fourth is cut off, not rounded.
    EXPECT_EQ(Raw(12349).ToDecimal(), 1.234_dec);
    // 10^26 is 10^30 ten-thousandths, and that count is beyond the range of a Decimal although the
    // number itself is not.
    EXPECT_THROW(BigNumber(BigInteger::PowerOfTen(26)).ToDecimal(), std::overflow_error);
}

TEST(BigNumber, PowerCountsStartedUnitsOfTheExponent)
{
    // A started unit counts as a whole one, so 2.5 acts as 3 and 2^2.5 gives 8. An exponent of -3
    // gives the base itself.
    const std::tuple<double, double, double> cases[] = {{2, 0, 1},  {2, 10, 1024}, {2, 0.5, 2},
                                                        {2, -3, 2}, {2, 2.5, 8},   {1.0752, 3, 1.2429}};
    for (const auto& [base, exponent, power] : cases)
        EXPECT_EQ(BigNumber::Pow(base, exponent), power) << base << '^' << exponent;
}

TEST(BigNumber, LogarithmAndRatioWorkBeyondTheRangeOfADouble)
{
    // A double ends near 1.8 * 10^308, so converting either operand before the logarithm or the
    // division would give infinity.
    const BigNumber huge = BigInteger::PowerOfTen(3000);
    EXPECT_NEAR(BigNumber::Log10(huge), 3000, 1e-9);
    EXPECT_NEAR(BigNumber::Log(0.125, 2), -3, 1e-12);
    EXPECT_NEAR(BigNumber::Ratio(huge / -4, huge), -0.25, 1e-9);
    EXPECT_EQ(BigNumber::Log10(0), -INFINITY);
    EXPECT_TRUE(std::isnan(BigNumber::Log1000(-1)));
}

TEST(BigNumber, PlainTextHasAtMostTwoDecimals)
{
    // Further decimals are cut, and trailing zeros after the point go too: 3.0099 prints as 3.
    // When -0.009 loses its digits, the minus sign goes with them.
    const std::pair<int, const char*> cases[] = {{12345678, "1234.56"}, {1000, "0.1"}, {30099, "3"},
                                                 {-20500, "-2.05"},     {-90, "0"},    {1000000, "100"},
                                                 {-500, "-0.05"},       {0, "0"}};
    for (const auto& [raw, text] : cases)
        EXPECT_EQ(Raw(raw).ToString(), text);
    // Either side of one word.
    const BigInteger two64 = BigInteger(UINT64_MAX) + 1;
    EXPECT_EQ(BigNumber::FromRaw(two64 - 1).ToString(), "1844674407370955.16");
    EXPECT_EQ(BigNumber::FromRaw(-two64).ToString(), "-1844674407370955.16");
}

TEST(BigNumber, ParsesPlainText)
{
    // Text from a second point onward is ignored, so 1.2.3 reads as 1.2. Decimals past the fourth
    // are cut, not rounded.
    const std::pair<const char*, int> cases[] = {{"12.5", 125000}, {"-0.05", -500},    {"+7", 70000},
                                                 {"1.2.3", 12000}, {"1.99999", 19999}, {"010.08", 100800},
                                                 {" -0.5 ", -5000}};
    for (const auto& [text, raw] : cases)
        EXPECT_EQ(BigNumber::Parse(text), Raw(raw)) << text;

    EXPECT_THAT([] { BigNumber::Parse(" "); },
                ThrowsMessage<std::invalid_argument>("Can't parse empty string into a number."));
    // A million digits are refused on either side of the point, and the message still quotes the
    // text in full.
    const std::string endless(1'000'000, '9');
    const std::vector<std::string> malformed{"abc",  "5.",   ".5",   "0x10",  "1,000",       "-",
                                             "1.-5", "1.+5", "1. 5", endless, "1." + endless};
    for (const std::string& text : malformed)
        EXPECT_THAT([&] { BigNumber::Parse(text); },
                    ThrowsMessage<std::invalid_argument>("Could not parse " + text + " into number."));
}

/*
 * Checks that numbers, time spans and dates turn into text as expected, and that such text reads
 * back into values. Suffix text is written with two decimals, cut and not rounded, so a trip
 * through it can lose digits. The JSON converters are tested on what they write and on each kind
 * of value they must accept or refuse.
 */
#include "core/numbers/BigNumberConverter.h"
#include "core/numbers/MathUtils.h"
#include "core/numbers/SecondsEpochConverter.h"
#include "core/numbers/SerializedBigNumber.h"
#include "core/numbers/StringExtensions.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

using namespace MathUtils;
using nlohmann::ordered_json;

namespace {

BigNumber Ten(int exponent)
{
    return BigInteger::PowerOfTen(exponent);
}

} // namespace

TEST(SuffixForm, TruncatesAndChangesSuffixNear966)
{
    // A suffix takes over at 1000^(n - 0.005), not at 1000^n. For K that is about 966.05088, so
    // 966.0508 stays plain while 966.0509 becomes 0.9660509K, cut to 0.96K. AA stands for 1000^5
    // and BA, 26 suffixes on, for 1000^31. Past ZZ, at 10^2040, the number in front simply grows.
    const std::pair<BigNumber, const char*> cases[] = {{0, "0"},
                                                       {-0.5, "-0.5"},
                                                       {0.001, "0"},
                                                       {966.0508, "966.05"},
                                                       {966.0509, "0.96K"},
                                                       {1000, "1K"},
                                                       {966050.8, "966.05K"},
                                                       {966050.9, "0.96M"},
                                                       {999999, "0.99M"},
                                                       {-1234567, "-1.23M"},
                                                       {Ten(15), "1AA"},
                                                       {Ten(19) * 75, "750AB"},
                                                       {Ten(93), "1BA"},
                                                       {Ten(2042), "100ZZ"},
                                                       {Ten(2043), "1000ZZ"}};
    for (const auto& [number, text] : cases)
        EXPECT_EQ(PrefixBigNumber(number), text);
}

TEST(SuffixForm, RoundsTheLogarithmToFifteenDigitsAtAChangeOfSuffix)
{
    // 1000^9.995 is about 9.660508789898e29.
    EXPECT_EQ(PrefixBigNumber(Ten(17) * 9'660'508'789'890), "966.05AE");
    // This one lies just above the bound, so it counts as 0.966 of AF, where the number before it
    // still counts as 966.05 of AE.
    EXPECT_EQ(PrefixBigNumber(Ten(17) * 9'660'508'789'900), "0.96AF");
}

TEST(SuffixForm, ReadsBackEverySuffix)
{
    // Zero gives the plain -12.5 and one gives -12.5K. With a single decimal nothing is cut, so
    // each trip must be exact.
    for (int thousands = 0; thousands <= std::ssize(PREFIXES); ++thousands) {
        const BigNumber number = Ten(3 * thousands) * -12.5;
        ASSERT_EQ(DePrefixBigNumber(PrefixBigNumber(number)), number);
    }
    // Reading keeps four decimals, 1.2345M, while writing keeps two, 1.23M.
    EXPECT_EQ(DePrefixBigNumber("1.23456789M"), 1234500);
    EXPECT_EQ(BigNumber(SerializedBigNumber(BigNumber(1234567))), 1230000);
    for (const char* text : {"", "K", "1.5k", "1K ", "1Z", "1AAA"})
        EXPECT_THROW(DePrefixBigNumber(text), std::invalid_argument) << text;
}

TEST(SuffixForm, ReadsOnlyWhatItsPlainFormCanBeReadBackFrom)
{
    // "ZZ" adds 2,040 digits to the 10,000 that a plain form may have.
    const BigNumber longest = DePrefixBigNumber(std::string(7'960, '9') + "ZZ");
    // 7,960 nines and the 2,040 digits of ZZ make exactly 10,000, the longest plain form that
    // still parses.
    EXPECT_EQ(BigNumber::Parse(longest.ToString()), longest);
    // One more nine makes 10,001 digits. A sign or a fraction does not change the outcome.
    for (const std::string& text : {std::string(7'961, '9') + "ZZ", '-' + std::string(7'961, '9') + ".5ZZ"})
        EXPECT_THROW(DePrefixBigNumber(text), std::invalid_argument);
}

TEST(TimeText, DropsSmallUnitsFromLongSpans)
{
    // From a day up seconds are dropped, and from a week up minutes too: 245h 30min is 168h + 72h
    // + 5h, and the 30min is lost. Units of zero are skipped, and spans below one second or below
    // zero give no text.
    const std::pair<TimeSpan, const char*> cases[] = {
        {245h + 30min, "1w 3d 5h"}, {168h, "1w"}, {168h - 1s, "6d 23h 59m"},
        {2h + 5s, "2h 5s"},         {999ms, ""},  {-200h - 5s, ""}};
    for (const auto& [time, text] : cases)
        EXPECT_EQ(FormatTime(time), text);
    EXPECT_EQ(FormatTime(1h + 45s, true), "1 hours 45 seconds");
}

TEST(MathUtils, SmallOperations)
{
    // The fraction is not reduced, and the trailing zero of -2.50 counts as a second decimal,
    // hence 100 below the line.
    EXPECT_EQ(Fraction(-2.50_dec), (std::pair<BigInteger, BigInteger>{-250, 100}));
    // 2.5 * 1.5 * 0.5 = 1.875: the product steps down by one while the factor is positive.
    EXPECT_EQ(Factorial(2.5), 1.875);
    EXPECT_EQ(StringExtensions::UppercaseFirst("level up"), "Level up");
    EXPECT_EQ(StringExtensions::UppercaseFirst(""), "");
}

TEST(BigNumberConverter, ReadsEveryJsonFormOfANumber)
{
    EXPECT_EQ(BigNumberConverter::Write(12.3456), "12.34");
    // 1.5e40 must equal 15 times 10^39, a value that no double holds exactly.
    const std::pair<const char*, BigNumber> cases[] = {
        {"null", 0}, {R"("2.5K")", 2500}, {"-7", -7}, {"1.15", 1.15}, {"1.5e40", Ten(39) * 15}};
    for (const auto& [json, number] : cases)
        EXPECT_EQ(BigNumberConverter::Read(ordered_json::parse(json)), number) << json;
    EXPECT_THROW(BigNumberConverter::Read(ordered_json::array()), std::invalid_argument);
}

TEST(SecondsEpochConverter, KeepsMillisecondsWithinTheCalendar)
{
    const DateTime newYear = FromDate(2021y / 1 / 1);
    EXPECT_EQ(SecondsEpochConverter::Write(newYear).dump(), "1609459200");
    EXPECT_EQ(SecondsEpochConverter::Read(SecondsEpochConverter::Write(newYear + 500ms)), newYear + 500ms);
    // Text is read as well as numbers, and 1.6 ms is rounded to 2 ms.
    EXPECT_EQ(SecondsEpochConverter::Read("1609459200.0016"), newYear + 2ms);
    EXPECT_EQ(SecondsEpochConverter::Read(nullptr), std::nullopt);
    EXPECT_THROW(SecondsEpochConverter::Read("soon"), std::invalid_argument);
    // Text that is no number and a number beyond the calendar fail with different exceptions.
    EXPECT_THROW(SecondsEpochConverter::Read(1e300), std::out_of_range);
}

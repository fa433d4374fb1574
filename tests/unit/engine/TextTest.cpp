/*
 * Checks the text, number, colour and list helpers on literal inputs whose results can be worked
 * out by hand; the tests share no state.
 */
#include "engine/text/ColorUtils.h"
#include "engine/text/ReadOnlyListUtils.h"
#include "engine/text/StringUtils.h"

#include <gmock/gmock.h>

using namespace StringUtils;

TEST(StringUtils, ReplacesOnlyTheLastOccurrence)
{
    EXPECT_EQ(ReplaceLastOccurrence("a-b-c", "-", " and "), "a-b and c");
    EXPECT_EQ(ReplaceLastOccurrence("abc", "-", "+"), "abc");
}

TEST(StringUtils, MailTextCannotBreakOutOfItsLink)
{
    // The escape works on UTF-8 bytes, so é becomes the two groups %C3%A9.
    EXPECT_EQ(EscapeMailString("a b+c&cc=x@y.z\né"), "a%20b%2Bc%26cc%3Dx%40y.z%0A%C3%A9");
}

TEST(StringUtils, SplitKeepsEmptyPieces)
{
    EXPECT_THAT(Split("a;;b;", ';'), testing::ElementsAre("a", "", "b", ""));
    EXPECT_THAT(Split("", ';'), testing::ElementsAre(""));
}

TEST(StringUtils, ANumberMustFillItsTextAndFitItsType)
{
    EXPECT_EQ(TryParse<int>(" +012 "), 12);
    EXPECT_EQ(TryParse<double>("-1.5e2"), -150);
    // The last text is one more than the largest 32-bit int.
    for (const char* text : {"", " ", "+", "+-1", "1 2", "1.5", "12x", "2147483648"})
        EXPECT_EQ(TryParse<int>(text), std::nullopt) << text;
    for (const char* text : {"nan", "inf", "1e999", "1,5"})
        EXPECT_EQ(TryParse<double>(text), std::nullopt) << text;
    EXPECT_EQ(TryParse<unsigned>("-1"), std::nullopt);
}

TEST(ColorUtils, HexIsRoundedAndClamped)
{
    // 0.1 x 255 = 25.5 rounds up to 26, hex 1A; the fourth value adds no digits.
    EXPECT_EQ(ColorUtils::ToHex({0.1F, 0.905F, 0, 0.5F}), "1AE700");
    EXPECT_EQ(ColorUtils::ToHex({2, -1, 0.02F}), "FF0005");
}

TEST(ReadOnlyListUtils, FindsTheSameObjectNotAnEqualOne)
{
    const std::vector<int> values{7, 7};
    const std::vector<const int*> pointers{&values[1], &values[0]};
    EXPECT_EQ(ReadOnlyListUtils::IndexOfRef(values, values[1]), 1);
    EXPECT_EQ(ReadOnlyListUtils::IndexOfRef(pointers, values[1]), 0);
    // The literal 7 is a temporary with an address of its own, so no element matches although both
    // are equal to it.
    EXPECT_EQ(ReadOnlyListUtils::IndexOfRef(values, 7), -1);
}

/*
 * Writes big numbers with suffixes and reads them back, both through one table in which a suffix's
 * position gives its power of 1000. Writing picks the position from a logarithm, while reading
 * searches the table from its end. The rest formats time spans and does small exact sums.
 */
#include "core/numbers/MathUtils.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace {

constexpr int LETTERS = 26;
constexpr std::array<std::string_view, 4> SINGLE_LETTER_PREFIXES{"K", "M", "B", "T"};

// The suffix table holds views into these characters, so they need static storage.
constexpr auto LETTER_PAIRS = [] {
    std::array<std::array<char, 2>, LETTERS * LETTERS> pairs{};
    for (int i = 0; i < std::ssize(pairs); ++i)
        pairs[i] = {static_cast<char>('A' + i / LETTERS), static_cast<char>('A' + i % LETTERS)};
    return pairs;
}();

// The logarithm to base 1000, rounded to two decimals and then cut to a whole number.
int CountThousands(const BigNumber& magnitude)
{
    const double logarithm = BigNumber::Log1000(magnitude);
    // Only right at a change of suffix can the slow decimal rounding give another answer.
    const double shifted = logarithm + 0.005;
    // A logarithm of 1.996 becomes 2.001 and gives 2, while 1.994 becomes 1.999 and gives 1, the
    // same as rounding first.
    const int thousands = static_cast<int>(shifted);
    const double rest = std::abs(shifted - thousands);
    if (rest > 1e-9 && rest < 1 - 1e-9)
        return thousands;
    return Decimal(logarithm).Round(2).ToInt();
}

} // namespace

constexpr std::array<std::string_view, 680> MathUtils::PREFIXES = [] {
    std::array<std::string_view, 680> prefixes;
    auto next = std::ranges::copy(SINGLE_LETTER_PREFIXES, prefixes.begin()).out;
    for (const auto& pair : LETTER_PAIRS)
        *next++ = {pair.data(), pair.size()};
    return prefixes;
}();

std::string MathUtils::PrefixBigNumber(const BigNumber& number)
{
    if (number.IsZero())
        return number.ToString();
    // The sign is dropped because a negative number has no real logarithm. Numbers beyond the last
    // suffix keep that suffix and grow more digits in front.
    const int thousands =
        std::min<int>(CountThousands(BigNumber::FromRaw(number.Raw().Abs())), PREFIXES.size());
    if (thousands < 1)
        return number.ToString();
    // Dividing the raw value keeps the sign and four decimals: 1234567 is 12345670000 raw, and
    // divided by 10^6 it leaves 12345, which is 1.2345 before the suffix M.
    std::string text = BigNumber::FromRaw(number.Raw() / BigInteger::PowerOfTen(3 * thousands)).ToString();
    text += PREFIXES[thousands - 1];
    return text;
}

BigNumber MathUtils::DePrefixBigNumber(std::string_view text)
{
    // Text without a capital letter at its end skips the search through the suffixes.
    const bool endsInLetter = !text.empty() && text.back() >= 'A' && text.back() <= 'Z';
    // From the back, so that "AK" is found before "K".
    for (int thousands = endsInLetter ? PREFIXES.size() : 0; thousands > 0; --thousands) {
        const std::string_view prefix = PREFIXES[thousands - 1];
        if (text.ends_with(prefix)) {
            text.remove_suffix(prefix.size());
            BigNumber number = BigNumber::Parse(text) * BigInteger::PowerOfTen(3 * thousands);
            // The save keeps the plain form, which must be readable too. Raw counts ten-thousandths.
            static const BigInteger LIMIT = BigInteger::PowerOfTen(BigInteger::MAX_PARSED_DIGITS + 4);
            if (number.Raw().Abs() >= LIMIT)
                throw std::invalid_argument("The number has more digits than can be read.");
            return number;
        }
    }
    return BigNumber::Parse(text);
}

std::string MathUtils::FormatTime(TimeSpan time, bool fullUnitNames)
{
    std::string text;
    const auto append = [&](std::int64_t count, std::string_view unit) {
        // Units that come to zero are left out, and a negative span gives empty text.
        if (count > 0)
            text += fmt::format("{}{}{}{}", text.empty() ? "" : " ", count, fullUnitNames ? " " : "",
                                fullUnitNames ? unit : unit.substr(0, 1));
    };
    const std::int64_t days = time / 24h;
    append(days / 7, "weeks");
    append(days % 7, "days");
    append(time / 1h % 24, "hours");
    // Small units drop out as the span grows: 8 days and 5 minutes reads "1w 1d".
    if (days < 7)
        append(time / 1min % 60, "minutes");
    if (days < 1)
        append(time / 1s % 60, "seconds");
    return text;
}

std::pair<BigInteger, BigInteger> MathUtils::Fraction(const Decimal& number)
{
    return {number.Mantissa(), BigInteger::PowerOfTen(number.Scale())};
}

BigNumber MathUtils::Factorial(BigNumber n)
{
    BigNumber product = BigNumber::ONE;
    // Zero and negative numbers skip the loop and give 1.
    for (; n > BigNumber::ZERO; --n)
        product *= n;
    return product;
}

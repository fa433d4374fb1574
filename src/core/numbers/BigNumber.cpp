/*
 * Keeps an amount as a BigInteger count of ten-thousandths and converts that raw value to and from
 * text, Decimal and double. Parse scales the whole part and the fraction apart and adds them,
 * while ToString cuts to hundredths, so a trip through text can lose the last two decimals. Ratio
 * and Log work on logarithms, which stay in range where the amounts would overflow a double.
 */
#include "core/numbers/BigNumber.h"

#include "core/numbers/MathUtils.h"
#include "engine/text/StringUtils.h"

#include <fmt/format.h>

#include <cmath>
#include <exception>
#include <ostream>

namespace {

// The digits after the point, in ten-thousandths. A sign or a blank among them would change the value
// without looking wrong: "1. 5" would read 1.05, and "1.-5" 0.95.
BigInteger ParseFraction(std::string_view piece)
{
    if (piece.size() > BigInteger::MAX_PARSED_DIGITS)
        throw std::invalid_argument("The fraction is too long.");
    if (piece.find_first_not_of("0123456789") != std::string_view::npos)
        throw std::invalid_argument("The fraction holds more than digits.");
    // Scales before it divides and truncates: "25" gives 25 * 10000 / 100 = 2500, and "12345"
    // gives 1234.
    return BigInteger::Parse(piece) * BigNumber::PRECISION /
           BigInteger::PowerOfTen(static_cast<int>(piece.size()));
}

} // namespace

BigNumber::BigNumber(const Decimal& number)
{
    const BigInteger nearest = number.Round().Mantissa();
    const BigInteger unit = BigInteger::PowerOfTen(number.Scale());
    // What gets truncated is the signed distance to the nearest whole number: 1.99999 is 2 -
    // 0.00001 and becomes 2, and 1.76543 is 2 - 0.23457 and becomes 1.7655.
    value = nearest * PRECISION + (number.Mantissa() - nearest * unit) * PRECISION / unit;
}

BigNumber::BigNumber(std::string_view text) : BigNumber(MathUtils::DePrefixBigNumber(text)) {}

BigNumber BigNumber::Parse(std::string_view text)
{
    // Blanks around the number count for nothing. The sign is read from the text, so that "-0.5" keeps it.
    const std::string_view number = StringUtils::Trim(text);
    if (number.empty())
        throw std::invalid_argument("Can't parse empty string into a number.");
    try {
        const std::size_t point = number.find('.');
        // The sign waits until the end, because "-0" parses to a plain 0.
        BigInteger raw = BigInteger::Parse(number.substr(0, point)).Abs() * PRECISION;
        if (point != std::string_view::npos) {
            const std::string_view rest = number.substr(point + 1);
            raw += ParseFraction(rest.substr(0, rest.find('.')));
        }
        return FromRaw(number.starts_with('-') ? -raw : raw);
    } catch (const std::invalid_argument&) {
        std::throw_with_nested(std::invalid_argument(fmt::format("Could not parse {} into number.", text)));
    }
}

std::string BigNumber::ToString() const
{
    // Most amounts fit in one word, which spares a copy and a division of the whole number.
    constexpr int HUNDREDTH = PRECISION / 100;
    std::string text = value.BitLength() < 64 ? std::to_string(value.Word(0) / HUNDREDTH)
                                              : (value.Abs() / HUNDREDTH).ToString();
    // Less than a hundredth is written as 0, without a sign.
    if (text == "0")
        return text;
    // Makes room for a digit before the point: 0.05 arrives as "5", becomes "005" and then "0.05".
    if (text.size() < 3)
        text.insert(0, 3 - text.size(), '0');
    if (text.ends_with("00")) {
        text.resize(text.size() - 2);
    } else {
        text.insert(text.size() - 2, 1, '.');
        if (text.ends_with('0'))
            text.pop_back();
    }
    return value.Sign() < 0 ? '-' + text : text;
}

Decimal BigNumber::ToDecimal() const
{
    // 1.2345 is 12345 raw, which makes 1234 thousandths and so 1.234.
    return Decimal(value / (PRECISION / 1000)) / 1000;
}

double BigNumber::Ratio(const BigNumber& part, const BigNumber& whole)
{
    if (whole.IsZero())
        return 0;
    // The factor of 10000 in both raw values cancels out in the difference. A zero part gives 0,
    // as its logarithm is minus infinity.
    return part.value.Sign() * whole.value.Sign() *
           std::exp(part.value.Abs().Log() - whole.value.Abs().Log());
}

BigNumber BigNumber::Pow(const BigNumber& base, const BigNumber& exponent)
{
    if (exponent.IsZero())
        return ONE;
    BigNumber result = base;
    // An exponent of 2.5 multiplies at 2.5 and at 1.5 and so gives the cube. The number of rounds
    // grows with the exponent itself.
    for (BigNumber remaining = exponent; remaining > ONE; --remaining)
        result *= base;
    return result;
}

double BigNumber::Log(const BigNumber& number, double logBase)
{
    // Takes the factor of 10000 in the raw value off again.
    return (number.value.Log() - std::log(PRECISION)) / std::log(logBase);
}

std::ostream& operator<<(std::ostream& stream, const BigNumber& number)
{
    // The sign is written apart, since the whole part of -0.5 is a 0 that can't carry it.
    const BigInteger magnitude = number.value.Abs();
    return stream << fmt::format("{}{}.{:04}", number.value.Sign() < 0 ? "-" : "",
                                 (magnitude / BigNumber::PRECISION).ToString(),
                                 (magnitude % BigNumber::PRECISION).ToInt());
}

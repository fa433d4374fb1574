/*
 * Does decimal arithmetic on BigInteger mantissas of any length and then fits the result into 96
 * bits and at most 28 decimals. The operators bring both numbers to a common scale or add their
 * scales, compute exactly and leave the rounding to TryFit, which gives up decimals until the
 * mantissa fits. Text and floating-point input go the same way through TryParse. When even the
 * whole part is too large, TryFit returns nothing, and its callers throw or pass the failure on.
 */
#include "core/numbers/Decimal.h"

#include "engine/text/StringUtils.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <ostream>

namespace {

constexpr std::size_t MANTISSA_BITS = 96;
constexpr int FLOAT_DIGITS = 7;
constexpr int DOUBLE_DIGITS = 15;
// Bounds the power of ten that a short text such as "1e999999999" could ask for.
constexpr int MAX_EXPONENT = 1000;

[[noreturn]] void ThrowOverflow()
{
    throw std::overflow_error("Value was either too large or too small for a Decimal.");
}

BigInteger DivideToNearestEven(const BigInteger& dividend, const BigInteger& divisor)
{
    BigInteger quotient = dividend / divisor;
    // Compares twice the remainder with the divisor: 7 / 2 is a tie at the odd 3 and becomes 4,
    // while 5 / 2 stays 2. The step takes its sign from the operands, as a quotient of 0 has none:
    // -3 / 4 becomes -1.
    const auto half = (dividend % divisor).Abs() * 2 <=> divisor.Abs();
    if (half > 0 || (half == 0 && quotient.IsOdd()))
        quotient += dividend.Sign() * divisor.Sign();
    return quotient;
}

struct Scaled {
    BigInteger mantissa;
    int scale;
};

// The fraction with as many decimals as fit, up to the given scale. It is rounded only once.
std::optional<Scaled> TryFit(const BigInteger& numerator, const BigInteger& denominator, int scale)
{
    // Starts again from the exact fraction at each scale. 200 / 3 needs more than 96 bits with 28
    // decimals and settles for 27.
    for (scale = std::clamp(scale, 0, Decimal::MAX_SCALE); scale >= 0; --scale) {
        BigInteger mantissa = DivideToNearestEven(numerator * BigInteger::PowerOfTen(scale), denominator);
        if (mantissa.BitLength() <= MANTISSA_BITS)
            return Scaled{std::move(mantissa), scale};
    }
    return std::nullopt;
}

std::optional<Scaled> TryFit(const BigInteger& mantissa, int scale)
{
    // 1.5e3 arrives as 15 with scale -2 and becomes 1500 with scale 0.
    if (scale < 0)
        return TryFit(mantissa * BigInteger::PowerOfTen(-scale), 0);
    if (scale <= Decimal::MAX_SCALE && mantissa.BitLength() <= MANTISSA_BITS)
        return Scaled{mantissa, scale};
    return TryFit(mantissa, BigInteger::PowerOfTen(scale), scale);
}

Decimal WithoutTrailingZeros(Scaled number, int smallestScale)
{
    for (; number.scale > smallestScale && (number.mantissa % 10).IsZero(); --number.scale)
        number.mantissa /= 10;
    return Decimal(number.mantissa, number.scale);
}

Decimal FromFloatingPoint(double number, int significantDigits)
{
    if (!std::isfinite(number) || std::abs(number) >= 0x1p96)
        ThrowOverflow();
    char text[32];
    // One digit stands before the point, hence the minus one. The rounding removes the binary
    // tail: the float 0.1 is written as 1.000000e-01 and normalized to 0.1.
    const auto written =
        std::to_chars(text, std::end(text), number, std::chars_format::scientific, significantDigits - 1);
    const auto parsed = Decimal::TryParse({text, written.ptr});
    if (!parsed)
        ThrowOverflow();
    return parsed->Normalized();
}

bool HasOnlySignAndDigits(std::string_view text)
{
    return text.find_first_not_of("+-0123456789") == std::string_view::npos;
}

std::optional<int> ParseExponent(std::string_view text)
{
    const auto exponent = BigInteger::TryParse(text);
    // The digit check refuses blanks that BigInteger would trim. The bound is tested before ToInt,
    // which throws for a number beyond an int.
    if (!exponent || !HasOnlySignAndDigits(text) || exponent->Abs() > MAX_EXPONENT)
        return std::nullopt;
    return exponent->ToInt();
}

} // namespace

Decimal::Decimal(float number) : Decimal(FromFloatingPoint(number, FLOAT_DIGITS)) {}

Decimal::Decimal(double number) : Decimal(FromFloatingPoint(number, DOUBLE_DIGITS)) {}

Decimal::Decimal(const BigInteger& mantissa, int scale)
{
    const auto fitted = TryFit(mantissa, scale);
    if (!fitted)
        ThrowOverflow();
    low = fitted->mantissa.Word(0);
    // TryFit keeps the mantissa within 96 bits, so the second word fits in 32.
    high = static_cast<std::uint32_t>(fitted->mantissa.Word(1));
    this->scale = static_cast<std::uint8_t>(fitted->scale);
    negative = fitted->mantissa.Sign() < 0;
}

Decimal Decimal::Parse(std::string_view text)
{
    if (const auto number = TryParse(text))
        return *number;
    throw std::invalid_argument("The value could not be parsed as a decimal number.");
}

std::optional<Decimal> Decimal::TryParse(std::string_view text)
{
    text = StringUtils::Trim(text);
    const std::size_t mark = text.find_first_of("eE");
    const auto exponent = mark == std::string_view::npos ? 0 : ParseExponent(text.substr(mark + 1));

    std::string digits(text.substr(0, mark));
    std::size_t decimals = 0;
    if (const std::size_t point = digits.find('.'); point != std::string::npos) {
        // Without this check ".-5" would lose its point and read as a negative number.
        if (digits.find_first_of("+-", point) != std::string::npos)
            return std::nullopt;
        digits.erase(point, 1);
        // Counted once the point is gone: "1.25" has become "125", and 3 - 1 leaves 2 decimals.
        decimals = digits.size() - point;
    }
    const auto mantissa = BigInteger::TryParse(digits);
    if (!exponent || !mantissa || !HasOnlySignAndDigits(digits))
        return std::nullopt;

    const auto fitted = TryFit(*mantissa, static_cast<int>(decimals) - *exponent);
    if (!fitted)
        return std::nullopt;
    return Decimal(fitted->mantissa, fitted->scale);
}

BigInteger Decimal::Mantissa() const
{
    const std::uint64_t words[] = {low, high};
    const BigInteger magnitude = BigInteger::FromWords(words);
    return negative ? -magnitude : magnitude;
}

BigInteger Decimal::MantissaAt(int largerScale) const
{
    // The new scale must not be below the current one, as PowerOfTen throws for a negative
    // exponent. 1.5 at scale 3 gives 15 * 100 = 1500.
    return Mantissa() * BigInteger::PowerOfTen(largerScale - scale);
}

Decimal Decimal::Round(int decimals) const
{
    if (decimals >= scale)
        return *this;
    // 2.5 gives 25 / 10 and so 2. A negative count rounds to tens and beyond: 125 with -1 gives 12
    // at scale -1, which is 120.
    return Decimal(DivideToNearestEven(Mantissa(), BigInteger::PowerOfTen(scale - decimals)), decimals);
}

Decimal Decimal::Normalized() const
{
    return WithoutTrailingZeros({Mantissa(), scale}, 0);
}

std::string Decimal::ToString() const
{
    std::string text = Mantissa().Abs().ToString();
    if (scale > 0) {
        // 0.05 has the mantissa "5" and scale 2, so two zeros go in front before the point is set.
        if (text.size() <= scale)
            text.insert(0, scale + 1 - text.size(), '0');
        text.insert(text.size() - scale, 1, '.');
    }
    // Unary minus flips the flag of a zero too, so zero is ruled out here.
    return negative && !IsZero() ? '-' + text : text;
}

double Decimal::ToDouble() const
{
    const std::string text = ToString();
    double number = 0;
    std::from_chars(text.data(), text.data() + text.size(), number);
    return number;
}

BigInteger Decimal::ToBigInteger() const
{
    return Mantissa() / BigInteger::PowerOfTen(scale);
}

Decimal& Decimal::operator+=(const Decimal& other)
{
    const int common = std::max(scale, other.scale);
    return *this = Decimal(MantissaAt(common) + other.MantissaAt(common), common);
}

Decimal& Decimal::operator*=(const Decimal& other)
{
    // The scales can add up to 56, and the constructor rounds back to 28 or fewer.
    return *this = Decimal(Mantissa() * other.Mantissa(), scale + other.scale);
}

Decimal& Decimal::operator/=(const Decimal& other)
{
    const int common = std::max(scale, other.scale);
    const auto quotient = TryFit(MantissaAt(common), other.MantissaAt(common), MAX_SCALE);
    if (!quotient)
        ThrowOverflow();
    // 6.00 / 2 divides 600 by 200. The zeros are then removed down to 2 decimals, the difference
    // of the scales, which leaves 3.00.
    return *this = WithoutTrailingZeros(*quotient, std::max(0, scale - other.scale));
}

std::weak_ordering Decimal::Compare(const Decimal& other) const
{
    const int common = std::max(scale, other.scale);
    // 1.00 and 1 both become 100 and are equal though written differently, hence the weak
    // ordering.
    return MantissaAt(common) <=> other.MantissaAt(common);
}

std::ostream& operator<<(std::ostream& stream, const Decimal& number)
{
    return stream << number.ToString();
}

#pragma once

#include "core/numbers/BigInteger.h"

#include <stdexcept>

// An exact decimal fraction: a sign, a 96-bit mantissa and a scale of 0 to 28 decimals. It keeps its scale,
// so 1.00 equals 1 but is written "1.00". A result with too many digits is rounded, halves to the even
// neighbour; one whose whole part does not fit throws std::overflow_error. Write constants as 0.03_dec.
class Decimal {
public:
    static constexpr int MAX_SCALE = 28;

    constexpr Decimal() = default;
    template <WholeNumber T>
    constexpr Decimal(T number) : low(static_cast<std::uint64_t>(number))
    {
        if constexpr (std::is_signed_v<T>) {
            negative = number < 0;
            low = negative ? 0 - low : low;
        }
    }
    // A float keeps 7 significant digits and a double 15.
    explicit Decimal(float number);
    explicit Decimal(double number);
    // The number mantissa / 10^scale.
    explicit Decimal(const BigInteger& mantissa, int scale = 0);

    // Digits with an optional sign, point, exponent and surrounding blanks. Parse throws
    // std::invalid_argument for any other text and for a number that does not fit.
    static Decimal Parse(std::string_view text);
    static std::optional<Decimal> TryParse(std::string_view text);

    // Carries the sign.
    BigInteger Mantissa() const;
    constexpr int Scale() const { return scale; }
    constexpr bool IsZero() const { return low == 0 && high == 0; }

    // Halves go to the even neighbour. Never adds decimals.
    Decimal Round(int decimals = 0) const;
    Decimal Truncate() const { return Decimal(ToBigInteger()); }
    // The same number without trailing zeros among its decimals.
    Decimal Normalized() const;

    std::string ToString() const;
    double ToDouble() const;
    // These three drop the fraction.
    BigInteger ToBigInteger() const;
    std::int64_t ToInt64() const { return ToBigInteger().ToInt64(); }
    int ToInt() const { return ToBigInteger().ToInt(); }

    constexpr Decimal operator-() const
    {
        Decimal negated = *this;
        negated.negative = !negative;
        return negated;
    }
    Decimal& operator+=(const Decimal& other);
    Decimal& operator-=(const Decimal& other) { return *this += -other; }
    Decimal& operator*=(const Decimal& other);
    // Throws std::domain_error for a zero divisor.
    Decimal& operator/=(const Decimal& other);

    friend Decimal operator+(Decimal a, const Decimal& b) { return a += b; }
    friend Decimal operator-(Decimal a, const Decimal& b) { return a -= b; }
    friend Decimal operator*(Decimal a, const Decimal& b) { return a *= b; }
    friend Decimal operator/(Decimal a, const Decimal& b) { return a /= b; }
    friend std::weak_ordering operator<=>(const Decimal& a, const Decimal& b) { return a.Compare(b); }
    friend bool operator==(const Decimal& a, const Decimal& b) { return a.Compare(b) == 0; }
    friend std::ostream& operator<<(std::ostream& stream, const Decimal& number);
    friend constexpr Decimal operator""_dec(const char* literal);

private:
    BigInteger MantissaAt(int largerScale) const;
    std::weak_ordering Compare(const Decimal& other) const;

    std::uint64_t low = 0;
    std::uint32_t high = 0;
    std::uint8_t scale = 0;
    bool negative = false;
};

constexpr Decimal operator""_dec(const char* literal)
{
    Decimal number;
    bool inFraction = false;
    int digits = 0;
    for (const char character : std::string_view(literal)) {
        if (character == '.') {
            inFraction = true;
        } else if (character != '\'') {
            if (character < '0' || character > '9' || ++digits > 19)
                throw std::invalid_argument("A decimal literal is made of at most 19 plain digits.");
            number.low = number.low * 10 + static_cast<std::uint64_t>(character - '0');
            number.scale += inFraction;
        }
    }
    return number;
}

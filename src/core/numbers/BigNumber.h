#pragma once

#include "core/numbers/BigInteger.h"
#include "core/numbers/Decimal.h"

#include <utility>

// The type of every amount that grows without bound: exactly four decimals and no upper limit. Arithmetic
// truncates toward zero, and either operand may be any other kind of number.
class BigNumber {
public:
    static constexpr int PRECISION = 10'000;
    static const BigNumber ZERO;
    static const BigNumber ONE;

    BigNumber() = default;
    BigNumber(const BigInteger& whole) : value(whole * PRECISION) {}
    template <WholeNumber T>
    BigNumber(T whole) : BigNumber(BigInteger(whole))
    {
    }
    // Decimals beyond the fourth are dropped toward the nearest whole number.
    BigNumber(const Decimal& number);
    // Goes through Decimal, and so throws std::overflow_error from 2^96 on.
    template <std::floating_point T>
    BigNumber(T number) : BigNumber(Decimal(number))
    {
    }
    // Reads the suffix form or the plain form.
    explicit BigNumber(std::string_view text);

    // The raw value counts ten-thousandths.
    static BigNumber FromRaw(BigInteger raw) { return {std::move(raw), Unscaled{}}; }
    const BigInteger& Raw() const { return value; }

    // Reads the plain form. Throws std::invalid_argument.
    static BigNumber Parse(std::string_view text);
    // The plain form: the whole part in full and at most two decimals.
    std::string ToString() const;

    BigInteger ToBigInteger() const { return value / PRECISION; }
    // Keeps three decimals. Throws std::overflow_error from about 7.9e25 on.
    Decimal ToDecimal() const;
    // For bars and sliders: approximate, and right even where both numbers are beyond the range of a double.
    static double Ratio(const BigNumber& part, const BigNumber& whole);

    bool IsZero() const { return value.IsZero(); }
    std::size_t GetHashCode() const { return value.GetHashCode(); }

    // The whole part, toward zero.
    BigNumber Floor() const { return ToBigInteger(); }
    static BigNumber Floor(const BigNumber& number) { return number.Floor(); }
    // One truncating multiplication for each started unit of the exponent above one.
    static BigNumber Pow(const BigNumber& base, const BigNumber& exponent);
    static double Log(const BigNumber& number, double logBase);
    static double Log10(const BigNumber& number) { return Log(number, 10); }
    static double Log1000(const BigNumber& number) { return Log(number, 1000); }

    BigNumber& operator+=(const BigNumber& other)
    {
        value += other.value;
        return *this;
    }
    BigNumber& operator-=(const BigNumber& other)
    {
        value -= other.value;
        return *this;
    }
    BigNumber& operator*=(const BigNumber& other) { return *this = *this * other; }
    BigNumber& operator/=(const BigNumber& other) { return *this = *this / other; }
    BigNumber& operator++() { return *this += ONE; }
    BigNumber& operator--() { return *this -= ONE; }

    friend BigNumber operator+(const BigNumber& a, const BigNumber& b) { return FromRaw(a.value + b.value); }
    friend BigNumber operator-(const BigNumber& a, const BigNumber& b) { return FromRaw(a.value - b.value); }
    friend BigNumber operator*(const BigNumber& a, const BigNumber& b)
    {
        return FromRaw(a.value * b.value / PRECISION);
    }
    // Throws std::domain_error for a zero divisor.
    friend BigNumber operator/(const BigNumber& a, const BigNumber& b)
    {
        return FromRaw(a.value * PRECISION / b.value);
    }
    friend std::strong_ordering operator<=>(const BigNumber& a, const BigNumber& b)
    {
        return a.value <=> b.value;
    }
    friend bool operator==(const BigNumber& a, const BigNumber& b) { return a.value == b.value; }
    // Writes all four decimals.
    friend std::ostream& operator<<(std::ostream& stream, const BigNumber& number);

private:
    struct Unscaled {};
    BigNumber(BigInteger&& raw, Unscaled) : value(std::move(raw)) {}

    BigInteger value;
};

inline const BigNumber BigNumber::ZERO;
inline const BigNumber BigNumber::ONE = 1;

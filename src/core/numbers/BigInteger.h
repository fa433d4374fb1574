#pragma once

#include <compare>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <optional>
#include <span>
#include <string>
#include <string_view>

template <class T>
concept WholeNumber = std::integral<T> && !std::same_as<T, bool>;

// A signed whole number of any size. Up to 256 bits it allocates nothing.
class BigInteger {
public:
    // Reading takes quadratic time, so outside text may not be as long as it likes.
    static constexpr std::size_t MAX_PARSED_DIGITS = 10'000;

    BigInteger() noexcept;
    BigInteger(std::int64_t number) noexcept;
    BigInteger(std::uint64_t number) noexcept;
    template <WholeNumber T>
    BigInteger(T number) noexcept
        : BigInteger(
              static_cast<std::conditional_t<std::is_signed_v<T>, std::int64_t, std::uint64_t>>(number))
    {
    }
    BigInteger(const BigInteger& other);
    BigInteger(BigInteger&& other) noexcept;
    BigInteger& operator=(const BigInteger& other);
    BigInteger& operator=(BigInteger&& other) noexcept;
    ~BigInteger();

    // Decimal digits with an optional sign and surrounding blanks. Parse throws std::invalid_argument.
    static BigInteger Parse(std::string_view text);
    static std::optional<BigInteger> TryParse(std::string_view text);
    static BigInteger PowerOfTen(int exponent);
    static BigInteger FromWords(std::span<const std::uint64_t> lowestFirst);

    // -1, 0 or 1.
    int Sign() const;
    bool IsZero() const { return Sign() == 0; }
    bool IsOdd() const;
    BigInteger Abs() const { return Sign() < 0 ? -*this : *this; }
    // The bits that the magnitude needs, and its 64-bit words from the lowest up.
    std::size_t BitLength() const;
    std::size_t WordCount() const { return (BitLength() + 63) / 64; }
    std::uint64_t Word(std::size_t index) const;
    // The natural logarithm, also beyond the range of a double.
    double Log() const;
    std::size_t GetHashCode() const;

    std::string ToString() const;
    // Both throw std::overflow_error for a number that does not fit.
    std::int64_t ToInt64() const;
    int ToInt() const;

    BigInteger operator-() const;
    BigInteger& operator+=(const BigInteger& other);
    BigInteger& operator-=(const BigInteger& other);
    BigInteger& operator*=(const BigInteger& other) { return *this = *this * other; }
    BigInteger& operator/=(const BigInteger& other) { return *this = *this / other; }

    friend BigInteger operator+(const BigInteger& a, const BigInteger& b);
    friend BigInteger operator-(const BigInteger& a, const BigInteger& b);
    friend BigInteger operator*(const BigInteger& a, const BigInteger& b);
    // Truncates toward zero. Throws std::domain_error for a zero divisor.
    friend BigInteger operator/(const BigInteger& a, const BigInteger& b);
    friend BigInteger operator%(const BigInteger& a, const BigInteger& b);
    friend std::strong_ordering operator<=>(const BigInteger& a, const BigInteger& b);
    friend bool operator==(const BigInteger& a, const BigInteger& b) { return (a <=> b) == 0; }
    friend std::ostream& operator<<(std::ostream& stream, const BigInteger& number);

private:
    // The library type costs seconds to compile, so only BigInteger.cpp sees what lives in the storage.
    struct Backend;
    Backend& Get();
    const Backend& Get() const;

    alignas(16) std::byte storage[48];
};

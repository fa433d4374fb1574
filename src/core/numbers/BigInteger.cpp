/*
 * Does the arithmetic and the text and 64-bit word conversions of BigInteger on top of Boost's
 * cpp_int. The library number lives in the raw bytes of the object: a constructor builds a Backend
 * there, Get reaches it and the destructor ends it. Addition and division pick a path by the size
 * of the operands, and the library takes what the short paths can't. Code that writes limbs by
 * hand ends with normalize, because BitLength and Word count on a top limb that is zero for the
 * number zero alone.
 */
#include "core/numbers/BigInteger.h"

#include "engine/text/StringUtils.h"

#include <boost/multiprecision/cpp_int.hpp>

#include <array>
#include <bit>
#include <cmath>
#include <new>
#include <numbers>
#include <ostream>
#include <stdexcept>
#include <utility>

namespace mp = boost::multiprecision;

namespace {

constexpr std::size_t INLINE_BITS = 256;
constexpr std::size_t WORD_BITS = 64;
// The width of the library's limb depends on the platform: 64 bits give one limb per word, 32 bits
// give two.
constexpr std::size_t LIMB_BITS = std::numeric_limits<mp::limb_type>::digits;
constexpr std::size_t LIMBS_PER_WORD = WORD_BITS / LIMB_BITS;
constexpr std::size_t HALF_LIMB_BITS = LIMB_BITS / 2;

void RequireDivisor(const BigInteger& divisor)
{
    if (divisor.IsZero())
        throw std::domain_error("Attempted to divide by zero.");
}

} // namespace

struct BigInteger::Backend : mp::number<mp::cpp_int_backend<INLINE_BITS>, mp::et_off> {
    using number::number;

    // Every product of two amounts is divided by 10000. Schoolbook division by a divisor of half a limb does
    // that several times faster than the library's general method.
    void DivideShort(const Backend& dividend, const Backend& divisor)
    {
        const auto& source = dividend.backend();
        const mp::limb_type by = divisor.backend().limbs()[0];
        mp::limb_type remainder = 0;
        // The remainder is below the divisor and so below half a limb, which leaves room to append
        // the next half. With 64-bit limbs, 2^32 + 5 over 10 gives 0 remainder 1 for the upper
        // half, then 4294967301 / 10 = 429496730 for the lower.
        const auto divideNext = [&](mp::limb_type half) {
            const mp::limb_type carried = remainder << HALF_LIMB_BITS | half;
            remainder = carried % by;
            return carried / by;
        };

        backend().resize(source.size(), source.size());
        for (std::size_t i = source.size(); i-- > 0;) {
            const mp::limb_type limb = source.limbs()[i];
            const mp::limb_type upper = divideNext(limb >> HALF_LIMB_BITS) << HALF_LIMB_BITS;
            backend().limbs()[i] = upper | divideNext(limb << HALF_LIMB_BITS >> HALF_LIMB_BITS);
        }
        backend().normalize();
        backend().sign(source.sign() != divisor.backend().sign());
    }

    // Amounts up to about 10^34 fit in two limbs, which the processor divides itself. The library's general
    // method costs several times more there, and the suffix form divides by a large power of ten each time.
    void DivideWide(const Backend& dividend, const Backend& divisor)
    {
        // Both operands must fit in two limbs, because Wide drops what lies above. It drops the
        // sign too, so the quotient truncates toward zero: -7 / 2 is computed as 3 and becomes -3
        // below.
        const mp::double_limb_type quotient = Wide(dividend) / Wide(divisor);
        backend().resize(2, 2);
        backend().limbs()[0] = static_cast<mp::limb_type>(quotient);
        backend().limbs()[1] = static_cast<mp::limb_type>(quotient >> LIMB_BITS);
        backend().normalize();
        // Set after normalize, since the library clears the sign of a one-limb zero: -3 / 10 gives
        // plain 0.
        backend().sign(dividend.backend().sign() != divisor.backend().sign());
    }

    // The running totals of the price lists add hundreds of thousands of such amounts at start-up.
    static bool AreWideSummands(const Backend& a, const Backend& b)
    {
        constexpr mp::limb_type TOP_BIT = mp::limb_type{1} << (LIMB_BITS - 1);
        const auto fits = [](const Backend& number) {
            const auto& limbs = number.backend();
            // Wide loses the sign, so negative numbers are left to the library. With 64-bit limbs
            // both summands are below 2^127, and their sum stays below 2^128 without losing a
            // carry.
            return !limbs.sign() && (limbs.size() == 1 || (limbs.size() == 2 && limbs.limbs()[1] < TOP_BIT));
        };
        return fits(a) && fits(b);
    }

    void SetWide(mp::double_limb_type wide)
    {
        backend().resize(2, 2);
        backend().limbs()[0] = static_cast<mp::limb_type>(wide);
        backend().limbs()[1] = static_cast<mp::limb_type>(wide >> LIMB_BITS);
        backend().normalize();
        backend().sign(false);
    }

    static mp::double_limb_type Wide(const Backend& number)
    {
        const auto& limbs = number.backend();
        mp::double_limb_type wide = limbs.limbs()[0];
        if (limbs.size() > 1)
            wide |= mp::double_limb_type{limbs.limbs()[1]} << LIMB_BITS;
        return wide;
    }
};

BigInteger::Backend& BigInteger::Get()
{
    // Stops the build if the library number outgrows the 48 bytes or needs a stricter alignment
    // than the class has.
    static_assert(sizeof(Backend) <= sizeof(storage) && alignof(Backend) <= alignof(BigInteger));
    return *std::launder(reinterpret_cast<Backend*>(storage));
}

const BigInteger::Backend& BigInteger::Get() const
{
    return *std::launder(reinterpret_cast<const Backend*>(storage));
}

BigInteger::BigInteger() noexcept
{
    new (storage) Backend;
}

BigInteger::BigInteger(std::int64_t number) noexcept
{
    new (storage) Backend(number);
}

BigInteger::BigInteger(std::uint64_t number) noexcept
{
    new (storage) Backend(number);
}

BigInteger::BigInteger(const BigInteger& other)
{
    new (storage) Backend(other.Get());
}

BigInteger::BigInteger(BigInteger&& other) noexcept
{
    new (storage) Backend(std::move(other.Get()));
}

BigInteger& BigInteger::operator=(const BigInteger& other)
{
    Get() = other.Get();
    return *this;
}

BigInteger& BigInteger::operator=(BigInteger&& other) noexcept
{
    if (this != &other)
        Get() = std::move(other.Get());
    return *this;
}

BigInteger::~BigInteger()
{
    // The raw bytes have no destructor of their own. This call frees the limbs of a number that
    // has outgrown 256 bits.
    Get().~Backend();
}

BigInteger BigInteger::Parse(std::string_view text)
{
    if (auto number = TryParse(text))
        return *std::move(number);
    throw std::invalid_argument("The value could not be parsed as a whole number.");
}

std::optional<BigInteger> BigInteger::TryParse(std::string_view text)
{
    text = StringUtils::Trim(text);
    const bool negative = text.starts_with('-');
    // One sign is removed, so "+-5" fails the digit check at the second one.
    if (negative || text.starts_with('+'))
        text.remove_prefix(1);
    // A lone sign leaves nothing and is refused. Leading zeros count toward the limit.
    if (text.empty() || text.size() > MAX_PARSED_DIGITS)
        return std::nullopt;

    // The library's own reader would take a leading zero for octal.
    BigInteger number;
    for (const char digit : text) {
        if (digit < '0' || digit > '9')
            return std::nullopt;
        number.Get() *= 10;
        number.Get() += digit - '0';
    }
    return negative ? -number : number;
}

BigInteger BigInteger::PowerOfTen(int exponent)
{
    if (exponent < 0)
        throw std::out_of_range("A whole power of ten needs an exponent of zero or more.");
    // Built on the first call, so static objects in other files may use it while they are set up.
    // The largest entry, 10^76, takes 253 bits and fits the inline limbs.
    static const auto SMALL_POWERS = [] {
        std::array<BigInteger, 77> powers{1};
        for (std::size_t i = 1; i < powers.size(); ++i)
            powers[i] = powers[i - 1] * 10;
        return powers;
    }();
    if (exponent < std::ssize(SMALL_POWERS))
        return SMALL_POWERS[exponent];
    // Halves the exponent until the table covers it: 155 asks for 77, which is 10^38 squared times
    // 10, then squares that and multiplies by 10 again.
    const BigInteger root = PowerOfTen(exponent / 2);
    return root * root * SMALL_POWERS[exponent % 2];
}

BigInteger BigInteger::FromWords(std::span<const std::uint64_t> lowestFirst)
{
    BigInteger number;
    if (const std::size_t count = lowestFirst.size() * LIMBS_PER_WORD; count > 0) {
        auto& limbs = number.Get().backend();
        limbs.resize(count, count);
        for (std::size_t i = 0; i < count; ++i)
            limbs.limbs()[i] = lowestFirst[i / LIMBS_PER_WORD] >> (i % LIMBS_PER_WORD * LIMB_BITS);
        // Drops leading zero limbs, such as the empty upper word of a small Decimal mantissa.
        limbs.normalize();
    }
    return number;
}

int BigInteger::Sign() const
{
    return Get().sign();
}

bool BigInteger::IsOdd() const
{
    // The word comes from the magnitude, so -3 counts as odd too.
    return Word(0) % 2 != 0;
}

std::size_t BigInteger::BitLength() const
{
    const auto& limbs = Get().backend();
    const std::size_t top = limbs.size() - 1;
    // Zero has a single limb of 0, which gives 0 bits and so no words. With 64-bit limbs, 2^64 has
    // its top limb at index 1 and needs 64 + 1 = 65 bits.
    return top * LIMB_BITS + std::bit_width(limbs.limbs()[top]);
}

std::uint64_t BigInteger::Word(std::size_t index) const
{
    const auto& limbs = Get().backend();
    const std::size_t first = index * LIMBS_PER_WORD;
    std::uint64_t word = 0;
    // Limbs past the end read as zero, which lets Log and Decimal ask for a second word that a
    // small number lacks.
    for (std::size_t i = 0; i < LIMBS_PER_WORD && first + i < limbs.size(); ++i)
        word |= std::uint64_t{limbs.limbs()[first + i]} << (i * LIMB_BITS);
    return word;
}

double BigInteger::Log() const
{
    if (Sign() < 0)
        return std::numeric_limits<double>::quiet_NaN();
    // The two highest words hold more digits than a double keeps.
    const std::size_t dropped = WordCount() > 2 ? WordCount() - 2 : 0;
    // For 2^200 two of the four words are dropped. The head is then 2^72, and the 128 dropped bits
    // add 128 * ln 2 back. Zero gives minus infinity.
    const double head = static_cast<double>(Word(dropped + 1)) * 0x1p64 + static_cast<double>(Word(dropped));
    return std::log(head) + static_cast<double>(dropped * WORD_BITS) * std::numbers::ln2;
}

std::size_t BigInteger::GetHashCode() const
{
    return hash_value(Get().backend());
}

std::string BigInteger::ToString() const
{
    return BitLength() < WORD_BITS ? std::to_string(ToInt64()) : Get().str();
}

std::int64_t BigInteger::ToInt64() const
{
    using Limits = std::numeric_limits<std::int64_t>;
    if (Get() < Limits::min() || Get() > Limits::max())
        throw std::overflow_error("The number does not fit in 64 bits.");
    // Negates as unsigned, so the lowest value works too: its magnitude 2^63 maps to itself, and
    // the cast reads it as -2^63.
    return static_cast<std::int64_t>(Sign() < 0 ? 0 - Word(0) : Word(0));
}

int BigInteger::ToInt() const
{
    const std::int64_t number = ToInt64();
    if (!std::in_range<int>(number))
        throw std::overflow_error("The number does not fit in 32 bits.");
    return static_cast<int>(number);
}

BigInteger BigInteger::operator-() const
{
    BigInteger negated = *this;
    negated.Get().backend().negate();
    return negated;
}

BigInteger& BigInteger::operator+=(const BigInteger& other)
{
    // Both values are read before SetWide writes, so a number may be added to itself.
    if (Backend::AreWideSummands(Get(), other.Get()))
        Get().SetWide(Backend::Wide(Get()) + Backend::Wide(other.Get()));
    else
        eval_add(Get().backend(), other.Get().backend());
    return *this;
}

BigInteger& BigInteger::operator-=(const BigInteger& other)
{
    eval_subtract(Get().backend(), other.Get().backend());
    return *this;
}

BigInteger operator+(const BigInteger& a, const BigInteger& b)
{
    BigInteger sum;
    if (BigInteger::Backend::AreWideSummands(a.Get(), b.Get()))
        sum.Get().SetWide(BigInteger::Backend::Wide(a.Get()) + BigInteger::Backend::Wide(b.Get()));
    else
        eval_add(sum.Get().backend(), a.Get().backend(), b.Get().backend());
    return sum;
}

BigInteger operator-(const BigInteger& a, const BigInteger& b)
{
    BigInteger difference;
    eval_subtract(difference.Get().backend(), a.Get().backend(), b.Get().backend());
    return difference;
}

BigInteger operator*(const BigInteger& a, const BigInteger& b)
{
    BigInteger product;
    eval_multiply(product.Get().backend(), a.Get().backend(), b.Get().backend());
    return product;
}

BigInteger operator/(const BigInteger& a, const BigInteger& b)
{
    // Must come first, as DivideWide and DivideShort use the divisor unchecked.
    RequireDivisor(b);
    BigInteger quotient;
    // With 64-bit limbs, 10^30 / 7 takes the first path. 10^40 / 10000 takes the second, because
    // the dividend has 133 bits, and 10^60 / 10^30 goes to the library.
    if (a.BitLength() <= 2 * LIMB_BITS && b.BitLength() <= 2 * LIMB_BITS)
        quotient.Get().DivideWide(a.Get(), b.Get());
    else if (b.BitLength() <= HALF_LIMB_BITS)
        quotient.Get().DivideShort(a.Get(), b.Get());
    else
        eval_divide(quotient.Get().backend(), a.Get().backend(), b.Get().backend());
    return quotient;
}

BigInteger operator%(const BigInteger& a, const BigInteger& b)
{
    RequireDivisor(b);
    BigInteger remainder;
    // The remainder takes the sign of the dividend: -7 % 2 is -1.
    eval_modulus(remainder.Get().backend(), a.Get().backend(), b.Get().backend());
    return remainder;
}

std::strong_ordering operator<=>(const BigInteger& a, const BigInteger& b)
{
    return a.Get().backend().compare(b.Get().backend()) <=> 0;
}

std::ostream& operator<<(std::ostream& stream, const BigInteger& number)
{
    return stream << number.ToString();
}

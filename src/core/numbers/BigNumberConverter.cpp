/*
 * Writes an amount as its two-decimal text and reads one from null, text, integers or
 * floating-point numbers. Integers go through their digits and doubles through a mantissa and a
 * power of ten, so sizes beyond the range of Decimal can be read.
 */
#include "core/numbers/BigNumberConverter.h"

#include <nlohmann/json.hpp>

#include <charconv>

nlohmann::ordered_json BigNumberConverter::Write(const BigNumber& number)
{
    return number.ToString();
}

BigNumber BigNumberConverter::Read(const nlohmann::ordered_json& json)
{
    if (json.is_null())
        return BigNumber::ZERO;
    if (json.is_string())
        return BigNumber(json.get_ref<const std::string&>());
    if (json.is_number_integer())
        return BigNumber(json.dump());
    if (!json.is_number_float())
        throw std::invalid_argument(std::string("Could not parse ") + json.type_name() + " into number.");

    // The shortest digits that name the double, which are those the document held.
    char text[32];
    const auto written =
        std::to_chars(text, std::end(text), json.get<double>(), std::chars_format::scientific);
    const std::string_view scientific(text, written.ptr);
    const std::size_t mark = scientific.find('e');
    const Decimal digits = Decimal::Parse(scientific.substr(0, mark));
    // 1.5e+25 gives the mantissa 15 and the shift 25 - 1 = 24. 2.5e-03 gives 25 and -3 - 1 = -4,
    // and so 25 / 10000 = 0.0025.
    const int shift = BigInteger::Parse(scientific.substr(mark + 1)).ToInt() - digits.Scale();
    const BigNumber mantissa = digits.Mantissa();
    return shift >= 0 ? mantissa * BigInteger::PowerOfTen(shift) : mantissa / BigInteger::PowerOfTen(-shift);
}

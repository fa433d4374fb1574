// The texts of numbers: the suffix and plain forms of large numbers, decimals, and both in JSON documents.

#include "FuzzTarget.h"
#include "core/numbers/BigNumberConverter.h"
#include "core/numbers/MathUtils.h"
#include "core/numbers/SecondsEpochConverter.h"

#include <nlohmann/json.hpp>

using FuzzTarget::Expect;
using FuzzTarget::TryRead;

namespace {

// What the game writes of a number that it has read must read back as the same number.
void CheckBigNumber(const std::optional<BigNumber>& number)
{
    if (!number)
        return;
    // The division drops the last two digits of the raw value, so 12345 becomes 123 and then
    // 12300. The written forms are compared with this, not with the number itself.
    const BigNumber hundredths = BigNumber::FromRaw(number->Raw() / 100 * 100);
    Expect(BigNumber::Parse(number->ToString()) == hundredths, "the plain form reads back");
    Expect(MathUtils::DePrefixBigNumber(number->ToString()) == hundredths,
           "the plain form reads as suffixed");
    // The suffix form is held only to its sign, not its digits. A result of zero passes for either
    // sign.
    const BigNumber shown = MathUtils::DePrefixBigNumber(MathUtils::PrefixBigNumber(*number));
    Expect(shown.Raw().Sign() == hundredths.Raw().Sign() || shown.IsZero(), "the suffix form keeps the sign");
    Expect(BigNumberConverter::Read(BigNumberConverter::Write(*number)) == hundredths, "JSON reads back");
}

void CheckDecimal(const Decimal& number)
{
    const Decimal again = Decimal::Parse(number.ToString());
    // Equal values may differ in scale, as 1.5 and 1.50 do, so the scale is compared as well.
    Expect(again == number && again.Scale() == number.Scale(), "a decimal reads back with its scale");
    CheckBigNumber(BigNumber(number));
}

} // namespace

// The first byte modulo 4 picks the reader: '@' suffixed text, 'A' plain text, 'B' a decimal, 'C'
// JSON.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const FuzzTarget::Choice input(FuzzTarget::Text(data, size));
    const std::string_view text = input.rest;
    switch (input.which % 4) {
    case 0: CheckBigNumber(TryRead([&] { return MathUtils::DePrefixBigNumber(text); })); break;
    case 1: CheckBigNumber(TryRead([&] { return BigNumber::Parse(text); })); break;
    case 2:
        if (const auto number = Decimal::TryParse(text))
            CheckDecimal(*number);
        break;
    default: {
        // With exceptions turned off, bad JSON comes back as a discarded value.
        const auto json = nlohmann::ordered_json::parse(text, nullptr, false);
        if (json.is_discarded())
            break;
        CheckBigNumber(TryRead([&] { return BigNumberConverter::Read(json); }));
        // Two layers of optional: the outer is empty when Read throws, the inner when it gives no
        // moment. Only a real moment is written and read again.
        if (const auto time = TryRead([&] { return SecondsEpochConverter::Read(json); }); time && *time)
            Expect(SecondsEpochConverter::Read(SecondsEpochConverter::Write(**time)) == *time,
                   "a moment reads back");
    }
    }
    return 0;
}

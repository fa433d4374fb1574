// The texts in which the save keeps its values, as a damaged or edited save may hold them.

#include "FuzzTarget.h"
#include "workshop/save/SaveFormat.h"

using namespace SaveFormat;
using FuzzTarget::Expect;
using FuzzTarget::TryRead;

namespace {

// What is read must be written so that it reads back the same.
template <class Read, class Write>
void CheckRoundTrip(std::string_view text, Read read, Write write)
{
    // An empty result means that the text was refused, which is a fair outcome. The second read
    // runs outside TryRead, so written text that is refused throws out of here instead of passing
    // as one more refusal.
    if (const auto value = TryRead([&] { return read(text); }))
        Expect(read(write(*value)) == *value, "a value reads back as it was written");
}

SerializedCurrency NewCash(const Clock& clock)
{
    return {clock,
            {.freeBoost = FreeBoost(4, 2, 5min), .purchasableBoosts = {{5, 4, 10min, 5}, {6, 8, 1h, 9}}}};
}

void CheckBoosts(std::string_view text, MissingDuration missingDuration)
{
    // Both currencies below are made with this one clock, and nothing here moves it, so the two
    // written texts cannot differ by time that passed between them.
    const ManualClock clock{FromTicks(1000)};
    SerializedCurrency cash = NewCash(clock);
    // The counts go into the same currency that the boosts are then restored to, so whatever they
    // leave there is part of what is written below. It does not matter here whether the text is
    // accepted as counts.
    FuzzTarget::Accepts([&] { RestoreBoostCounts(text, cash); });
    if (!RestoreBoosts(text, cash, missingDuration))
        return;
    const std::string written = WriteBoosts(cash);
    SerializedCurrency again = NewCash(clock);
    // Written text has to be complete: it is read with NONE even if the first text took its
    // missing durations from the inventory.
    Expect(RestoreBoosts(written, again, MissingDuration::NONE), "written boosts are read");
    // The two texts are compared and not the currencies, so anything that WriteBoosts leaves out
    // goes unnoticed here.
    Expect(WriteBoosts(again) == written, "boosts read back as they were written");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzTarget::QuietLog();
    // A part of the input chooses the format and the rest is the text for it, so one target covers
    // all the formats.
    const FuzzTarget::Choice input(FuzzTarget::Text(data, size));
    const std::string_view text = input.rest;
    // The remainder makes every choice valid: 18 gives 2, a time span, and 31 gives 15, which the
    // default takes.
    switch (input.which % 16) {
    case 0: CheckRoundTrip(text, ReadInt, [](int number) { return Write(number); }); break;
    case 1: CheckRoundTrip(text, ReadTime, [](DateTime time) { return Write(time); }); break;
    case 2: CheckRoundTrip(text, ReadTimeSpan, [](TimeSpan span) { return Write(span); }); break;
    case 3:
        if (const auto number = TryRead([&] { return ReadDecimal(text); })) {
            // The scale is compared as well, so that 1.5 coming back as 1.50 is noticed even where
            // the two count as equal.
            const Decimal again = ReadDecimal(Write(*number));
            Expect(again == *number && again.Scale() == number->Scale(), "a decimal reads back");
        }
        break;
    case 4:
        // Here the written form only has to be readable; the numbers are not compared. If it is
        // refused, value() throws on the empty result.
        if (const auto number = TryRead([&] { return ReadSuffixNumber(text); }))
            TryRead([&] { return ReadSuffixNumber(WriteSuffixNumber(*number)); }).value();
        break;
    case 5:
        if (const auto number = TryRead([&] { return ReadSuffixDecimal(text); }))
            TryRead([&] { return ReadSuffixDecimal(WriteSuffixDecimal(*number)); }).value();
        break;
    case 6:
        CheckRoundTrip(text, ReadWordFlag, WriteWordFlag);
        CheckRoundTrip(text, ReadDigitFlag, WriteDigitFlag);
        break;
    case 7:
        CheckRoundTrip(text, ReadTimes, [](const std::vector<DateTime>& times) { return WriteTimes(times); });
        break;
    case 8:
        CheckRoundTrip(text, ReadVehicleTypes,
                       [](const std::vector<VehicleType>& types) { return WriteVehicleTypes(types); });
        break;
    case 9:
        CheckRoundTrip(text, ReadDatedNumber, [](const DatedNumber& record) { return Write(record); });
        break;
    case 10:
        CheckRoundTrip(text, ReadAudioSettings,
                       [](const AudioSettings& settings) { return Write(settings); });
        break;
    case 11:
        // There are two layers: the outer one is empty if the text was refused, the inner one if
        // it was read as no pack. Only a real pack can be written.
        if (const auto pack = TryRead([&] { return ReadStarterPack(text); }); pack && *pack)
            Expect(ReadStarterPack(Write(**pack)) == *pack, "the starter pack reads back");
        break;
    case 12: {
        // The built stages and the upgrade levels are two keys; a line break parts them here.
        const std::size_t end = std::min(text.find('\n'), text.size());
        const std::string_view built = text.substr(0, end);
        // The smaller of the two keeps substr from throwing when there is no line break. "ab\ncd"
        // has its end at 2 and gives "ab" and "cd"; "ab" also has its end at 2, but begins its
        // upgrades at 2 and not 3, which leaves them empty.
        const std::string_view upgrades = text.substr(std::min(end + 1, text.size()));
        if (const auto parts = TryRead([&] { return ReadParts(built, upgrades); })) {
            const auto again = ReadParts(WriteBuiltParts(*parts), WriteUpgrades(*parts));
            // Fewer parts may come back, but not more. This has to be checked first, since the
            // comparison below walks the original parts as far as the new ones go.
            Expect(again.size() <= parts->size(), "parts read back");
            Expect(std::equal(again.begin(), again.end(), parts->begin(),
                              [](const PartProgress& a, const PartProgress& b) {
                                  // A part at stage 0 has to match in its stage alone, so its
                                  // other values may get lost in writing. From stage 1 on the
                                  // whole part must be equal.
                                  return a.stage == b.stage && (a.stage == 0 || a == b);
                              }),
                   "parts read back as they were written");
        }
        break;
    }
    case 13:
        CheckRoundTrip(text, ReadTeam, [](const std::vector<TeamMember>& team) { return WriteTeam(team); });
        break;
    case 14: CheckBoosts(text, MissingDuration::NONE); break;
    default: CheckBoosts(text, MissingDuration::FROM_INVENTORY);
    }
    return 0;
}

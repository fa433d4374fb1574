#pragma once

#include "core/currency/Currency.h"
#include "vehicles/design/VehicleType.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The texts in which the save keeps its values, the same on every device.
//
// A blank value means "nothing stored" and is for the caller to skip. Unless it says otherwise, a reader
// throws std::invalid_argument or std::out_of_range for a text that is not in its format.
namespace SaveFormat {

std::string Write(int number);
int ReadInt(std::string_view text);

// Ticks. No time gives the empty text. Only moments of the calendar are read, so sums cannot overflow.
std::string Write(std::optional<DateTime> time);
DateTime ReadTime(std::string_view text);

// Ticks. A negative span is read as zero.
std::string Write(TimeSpan span);
TimeSpan ReadTimeSpan(std::string_view text);

std::string Write(const Decimal& number);
Decimal ReadDecimal(std::string_view text);

std::string Write(const BigNumber& number);
BigNumber ReadPlainNumber(std::string_view text);

// "1.23M". The reader also takes the plain form.
std::string WriteSuffixNumber(const BigNumber& number);
BigNumber ReadSuffixNumber(std::string_view text);

// The coins' prestige multiplier: the suffix form, read back to three decimals.
std::string WriteSuffixDecimal(const Decimal& number);
Decimal ReadSuffixDecimal(std::string_view text);

// "True" or "False", read in any letter case.
std::string WriteWordFlag(bool flag);
bool ReadWordFlag(std::string_view text);

// "1" or "0". Anything but "1" is false.
std::string WriteDigitFlag(bool flag);
bool ReadDigitFlag(std::string_view text);

// "time;time;..."
std::string WriteTimes(std::span<const DateTime> times);
std::vector<DateTime> ReadTimes(std::string_view text);

// "1,10,2"
std::string WriteVehicleTypes(std::span<const VehicleType> types);
std::vector<VehicleType> ReadVehicleTypes(std::string_view text);

// "number;time": the taps of the last blitz, or the index of the last daily prize.
struct DatedNumber {
    int number = 0;
    DateTime time;
    bool operator==(const DatedNumber&) const = default;
};
std::string Write(const DatedNumber& record);
DatedNumber ReadDatedNumber(std::string_view text);

// "True;False"
struct AudioSettings {
    bool music = true;
    bool sound = true;
    bool operator==(const AudioSettings&) const = default;
};
std::string Write(const AudioSettings& settings);
AudioSettings ReadAudioSettings(std::string_view text);

// "True;time" or "False;". Any other number of pieces logs a warning and gives nothing.
struct StarterPack {
    bool available = false;
    std::optional<DateTime> promotionStart;
    bool operator==(const StarterPack&) const = default;
};
std::string Write(const StarterPack& pack);
std::optional<StarterPack> ReadStarterPack(std::string_view text);

// Two lists, such as "2,0,5" and "1,0,0", that end with the last part that has a stage.
struct PartProgress {
    int stage = 0;
    int upgradeLevel = 0;
    bool operator==(const PartProgress&) const = default;
};
std::string WriteBuiltParts(std::span<const PartProgress> parts);
std::string WriteUpgrades(std::span<const PartProgress> parts);
// Whether the numbers fit the vehicle is for the caller to check.
std::vector<PartProgress> ReadParts(std::string_view builtParts, std::string_view upgrades);

// "slot,type;slot,type;". An item that is malformed or out of range is logged and skipped.
struct TeamMember {
    int slot = 0;
    VehicleType type{};
    bool operator==(const TeamMember&) const = default;
};
std::string WriteTeam(std::span<const TeamMember> team);
std::vector<TeamMember> ReadTeam(std::string_view text);

// "0,prestige,0;id,multiplier,expiry,duration;...": the prestige multiplier, then the active boosts.
std::string WriteBoosts(const Currency& currency);
// Where a timed entry that has no duration of its own gets one.
enum class MissingDuration { NONE, FROM_INVENTORY };
// Applies entry after entry. Stops at a malformed one and returns false; never throws.
bool RestoreBoosts(std::string_view text, Currency& currency, MissingDuration missingDuration);

// "id:count;...": the held uses of the free boost, then of each inventory boost.
std::string WriteBoostCounts(const Currency& currency);
// An id that the currency does not have is an error.
void RestoreBoostCounts(std::string_view text, Currency& currency);

} // namespace SaveFormat

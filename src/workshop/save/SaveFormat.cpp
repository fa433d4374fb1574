/*
 * Turns the game's values into the texts of the save and back, in pairs of a writer and a reader
 * that must agree on separators and field order. Simple values are parsed into an optional, which
 * Require unwraps or refuses with an exception; lists go through WriteList and ReadList. Boosts
 * work differently: they are read straight into a Currency, entry by entry, so a text that fails
 * halfway leaves the earlier entries applied. Nothing here keeps state between calls.
 */
#include "workshop/save/SaveFormat.h"

#include "core/numbers/MathUtils.h"
#include "engine/log/Log.h"
#include "engine/text/StringUtils.h"
#include "workshop/team/CampaignTeam.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

using StringUtils::IsBlank;
using StringUtils::Split;
using StringUtils::Trim;
using StringUtils::TryParse;

namespace SaveFormat {
namespace {

// The boost list and the prestige multiplier share one text, so this id is reserved: an entry with
// it is read back as the prestige and never as a boost.
constexpr BoostId PRESTIGE_ID = 0;

[[noreturn]] void Refuse(std::string_view text, std::string_view expected)
{
    // Quotes at most 60 characters, so that a long damaged value does not fill the message that
    // SaveReader::With keeps.
    throw std::invalid_argument(fmt::format("\"{:.60}\" is not {}.", text, expected));
}

template <class Value>
Value Require(std::optional<Value> value, std::string_view text, std::string_view expected)
{
    if (!value)
        Refuse(text, expected);
    return *std::move(value);
}

// A text without the separator is refused, and so is one with too many pieces; nothing is cut off
// silently.
std::pair<std::string_view, std::string_view> ReadPair(std::string_view text, char separator)
{
    const auto pieces = Split(text, separator);
    if (pieces.size() != 2)
        Refuse(text, "a pair");
    return {pieces[0], pieces[1]};
}

template <class List, class Writer>
std::string WriteList(const List& list, char separator, Writer write)
{
    std::string text;
    for (const auto& element : list) {
        // The separator depends on text already written, not on the position, so write must not
        // return an empty text for a leading element: its place in the list would be lost.
        if (!text.empty())
            text += separator;
        text += write(element);
    }
    return text;
}

// One piece that read refuses throws away the whole list. The blank test comes first because
// WriteList gives the empty text for an empty list, which must come back as no elements.
template <class Value>
std::vector<Value> ReadList(std::string_view text, char separator, Value (*read)(std::string_view))
{
    std::vector<Value> list;
    if (!IsBlank(text)) {
        for (const auto piece : Split(text, separator))
            list.push_back(read(piece));
    }
    return list;
}

// Nothing for a count beyond the end of the calendar.
std::optional<std::int64_t> TryReadTicks(std::string_view text)
{
    const auto ticks = TryParse<std::int64_t>(text);
    // An empty optional compares less than any number, so a text that did not parse passes the
    // test and is returned empty as it is. Negative counts pass too; each caller deals with them
    // in its own way.
    return ticks <= Ticks(MAX_DATE_TIME) ? ticks : std::nullopt;
}

std::optional<TimeSpan> TryReadTimeSpan(std::string_view text)
{
    const auto ticks = TryReadTicks(text);
    if (!ticks)
        return std::nullopt;
    return std::max(TimeSpan(*ticks), TimeSpan::zero());
}

// Drops only the unbuilt parts at the end: stages 2,0,5,0,0 become 2,0,5. The zero in the middle
// stays, because a part is known by its position alone. Both part writers cut with this, which
// keeps their lists equally long.
std::span<const PartProgress> UpToLastBuilt(std::span<const PartProgress> parts)
{
    while (!parts.empty() && parts.back().stage == 0)
        parts = parts.first(parts.size() - 1);
    return parts;
}

std::optional<TeamMember> TryReadTeamMember(std::string_view item)
{
    const auto fields = Split(item, ',');
    if (fields.size() != 2)
        return std::nullopt;
    // A slot that is not a number becomes -1 and then fails the same range test as a slot that is
    // too low.
    const int slot = TryParse<int>(fields[0]).value_or(-1);
    const int type = TryParse<int>(fields[1]).value_or(-1);
    if (slot < 0 || slot >= CampaignTeam::TOTAL_TEAM_SLOTS || type < int(VehicleType::PANZER1) ||
        type > int(VehicleType::TIGER2))
        return std::nullopt;
    // The cast comes after the range test, so a member never leaves here with a number outside
    // PANZER1 to TIGER2.
    return TeamMember{slot, static_cast<VehicleType>(type)};
}

// Changes the currency only once the whole entry has been understood, so a false result means that
// this entry had no effect.
bool RestoreBoost(std::string_view entry, Currency& currency, MissingDuration missingDuration)
{
    const auto fields = Split(entry, ',');
    if (fields.size() < 3)
        return false;
    const auto id = TryParse<BoostId>(fields[0]);
    const auto multiplier = Decimal::TryParse(fields[1]);
    const auto expiryTicks = TryReadTicks(fields[2]);
    if (!id || !multiplier || !expiryTicks)
        return false;
    // The expiry of the prestige entry has to parse, as the check above covers it, but its value
    // is not used.
    if (*id == PRESTIGE_ID) {
        currency.Prestige = *multiplier;
        return true;
    }

    // A count of zero or below means that the boost has no expiry.
    const auto expiry = *expiryTicks > 0 ? std::optional(FromTicks(*expiryTicks)) : std::nullopt;
    std::optional<TimeSpan> duration;
    if (fields.size() > 3) {
        duration = TryReadTimeSpan(fields[3]);
        if (!duration)
            return false;
    } else if (expiry && missingDuration == MissingDuration::FROM_INVENTORY) {
        // An entry of three fields, such as "4,2,900", has an expiry but no duration. With
        // FROM_INVENTORY it takes the duration of inventory boost 4 and is malformed if there is
        // none; with NONE the boost is set without a duration.
        const InventoryBoost* kind = currency.FindInventoryBoost(*id);
        if (!kind)
            return false;
        duration = kind->Duration;
    }
    currency.BoostController.SetBoost(*id, *multiplier, duration, expiry);
    return true;
}

} // namespace

std::string Write(int number)
{
    return std::to_string(number);
}

int ReadInt(std::string_view text)
{
    return Require(TryParse<int>(text), text, "a whole number");
}

std::string Write(std::optional<DateTime> time)
{
    return time ? std::to_string(Ticks(*time)) : "";
}

DateTime ReadTime(std::string_view text)
{
    // The fallback of -1 brings unreadable, too large and negative counts together in one refusal.
    const std::int64_t ticks = TryReadTicks(text).value_or(-1);
    if (ticks < 0)
        Refuse(text, "a time");
    return FromTicks(ticks);
}

std::string Write(TimeSpan span)
{
    return std::to_string(span.count());
}

TimeSpan ReadTimeSpan(std::string_view text)
{
    return Require(TryReadTimeSpan(text), text, "a time span");
}

std::string Write(const Decimal& number)
{
    return number.ToString();
}

Decimal ReadDecimal(std::string_view text)
{
    return Require(Decimal::TryParse(text), text, "a decimal number");
}

std::string Write(const BigNumber& number)
{
    return number.ToString();
}

BigNumber ReadPlainNumber(std::string_view text)
{
    return BigNumber::Parse(text);
}

std::string WriteSuffixNumber(const BigNumber& number)
{
    return MathUtils::PrefixBigNumber(number);
}

BigNumber ReadSuffixNumber(std::string_view text)
{
    return MathUtils::DePrefixBigNumber(text);
}

std::string WriteSuffixDecimal(const Decimal& number)
{
    return WriteSuffixNumber(BigNumber(number));
}

Decimal ReadSuffixDecimal(std::string_view text)
{
    return ReadSuffixNumber(text).ToDecimal();
}

std::string WriteWordFlag(bool flag)
{
    return flag ? "True" : "False";
}

// Compares letter by letter with the lower-case word, accepting also its upper-case form, so
// "TRUE" and " true " both pass. Only plain ASCII letters are matched, which keeps the result
// independent of the device's language. Any other word throws, unlike in ReadDigitFlag.
bool ReadWordFlag(std::string_view text)
{
    const auto spells = [word = Trim(text)](std::string_view lowerCase) {
        return std::ranges::equal(word, lowerCase,
                                  [](char a, char b) { return a == b || a == b - 'a' + 'A'; });
    };
    if (!spells("true") && !spells("false"))
        Refuse(text, "True or False");
    return spells("true");
}

std::string WriteDigitFlag(bool flag)
{
    return flag ? "1" : "0";
}

bool ReadDigitFlag(std::string_view text)
{
    return text == "1";
}

std::string WriteTimes(std::span<const DateTime> times)
{
    return WriteList(times, ';', [](DateTime time) { return Write(time); });
}

std::vector<DateTime> ReadTimes(std::string_view text)
{
    return ReadList(text, ';', ReadTime);
}

std::string WriteVehicleTypes(std::span<const VehicleType> types)
{
    return WriteList(types, ',', [](VehicleType type) { return Write(int(type)); });
}

std::vector<VehicleType> ReadVehicleTypes(std::string_view text)
{
    // The plus sign turns the lambda into a function pointer, without which ReadList could not
    // deduce its element type. Numbers are cast without a range test; SaveReader only looks for
    // the types of its own vehicles in the list, so an unknown number opens nothing.
    return ReadList(
        text, ',', +[](std::string_view value) { return static_cast<VehicleType>(ReadInt(value)); });
}

std::string Write(const DatedNumber& record)
{
    return Write(record.number) + ';' + Write(record.time);
}

DatedNumber ReadDatedNumber(std::string_view text)
{
    const auto [number, time] = ReadPair(text, ';');
    return {ReadInt(number), ReadTime(time)};
}

std::string Write(const AudioSettings& settings)
{
    return WriteWordFlag(settings.music) + ';' + WriteWordFlag(settings.sound);
}

AudioSettings ReadAudioSettings(std::string_view text)
{
    const auto [music, sound] = ReadPair(text, ';');
    return {ReadWordFlag(music), ReadWordFlag(sound)};
}

std::string Write(const StarterPack& pack)
{
    return WriteWordFlag(pack.available) + ';' + Write(pack.promotionStart);
}

std::optional<StarterPack> ReadStarterPack(std::string_view text)
{
    const auto pieces = Split(text, ';');
    if (pieces.size() != 2) {
        Log::Warning("Invalid starter pack pref format.");
        return std::nullopt;
    }
    // A blank second piece is a valid "no promotion yet". A bad flag or time still throws,
    // although a wrong number of pieces does not.
    return StarterPack{ReadWordFlag(pieces[0]),
                       IsBlank(pieces[1]) ? std::nullopt : std::optional(ReadTime(pieces[1]))};
}

std::string WriteBuiltParts(std::span<const PartProgress> parts)
{
    return WriteList(UpToLastBuilt(parts), ',', [](const PartProgress& part) { return Write(part.stage); });
}

std::string WriteUpgrades(std::span<const PartProgress> parts)
{
    // An unbuilt part in the middle is written with level 0 whatever it holds: stages 2,0,5 with
    // levels 1,3,0 give "1,0,0".
    return WriteList(UpToLastBuilt(parts), ',',
                     [](const PartProgress& part) { return Write(part.stage == 0 ? 0 : part.upgradeLevel); });
}

std::vector<PartProgress> ReadParts(std::string_view builtParts, std::string_view upgrades)
{
    const auto levels = Split(upgrades, ',');
    std::vector<PartProgress> parts;
    for (const int stage : ReadList(builtParts, ',', ReadInt)) {
        // Levels may outnumber the stages, and the surplus is ignored, but each stage needs one.
        // For "2,0,5" with "1,0", the third stage finds two parts read and two levels in all, and
        // the text is refused.
        if (parts.size() == levels.size())
            Refuse(upgrades, "an upgrade level for each built part");
        parts.push_back({stage, ReadInt(levels[parts.size()])});
    }
    return parts;
}

std::string WriteTeam(std::span<const TeamMember> team)
{
    std::string text;
    // Every item ends with the separator, the last one too, which is why ReadTeam passes over
    // blank items without logging them.
    for (const TeamMember& member : team)
        text += fmt::format("{},{};", member.slot, int(member.type));
    return text;
}

std::vector<TeamMember> ReadTeam(std::string_view text)
{
    std::vector<TeamMember> team;
    for (const auto item : Split(text, ';')) {
        if (const auto member = TryReadTeamMember(item))
            team.push_back(*member);
        else if (!IsBlank(item))
            Log::Error("Campaign team pref malformed");
    }
    return team;
}

std::string WriteBoosts(const Currency& currency)
{
    // The prestige entry is always written, so this text is never blank, even with no boost
    // active.
    std::string text = fmt::format("{},{},0", PRESTIGE_ID, Write(currency.Prestige));
    for (const Boost& boost : currency.BoostController.ActiveBoosts()) {
        text += fmt::format(";{},{},{},{}", boost.id, Write(boost.multiplier),
                            Write(boost.expirationTime.value_or(DateTime{})),
                            Write(boost.duration.value_or(TimeSpan{})));
    }
    return text;
}

bool RestoreBoosts(std::string_view text, Currency& currency, MissingDuration missingDuration)
{
    // Entries before a malformed one stay applied and those after it are not looked at. A blank
    // text counts as success and changes nothing.
    return IsBlank(text) || std::ranges::all_of(Split(text, ';'), [&](std::string_view entry) {
               return RestoreBoost(entry, currency, missingDuration);
           });
}

std::string WriteBoostCounts(const Currency& currency)
{
    std::string text = fmt::format("{}:{}", currency.FreeBoost().Id, currency.FreeBoost().Count);
    for (const InventoryBoost& kind : currency.InventoryBoosts())
        text += fmt::format(";{}:{}", kind.Id, kind.Count);
    return text;
}

void RestoreBoostCounts(std::string_view text, Currency& currency)
{
    if (IsBlank(text))
        return;
    // Counts are set as the pairs are read, so an exception at a later pair leaves the earlier
    // ones changed.
    for (const auto pair : Split(text, ';')) {
        const auto [idText, count] = ReadPair(pair, ':');
        const BoostId id = Require(TryParse<BoostId>(idText), idText, "a boost id");
        // The free boost is held apart from the inventory boosts, so its id is tested before the
        // inventory is searched.
        InventoryBoost* kind =
            id == currency.FreeBoost().Id ? &currency.FreeBoost() : currency.FindInventoryBoost(id);
        if (!kind)
            Refuse(idText, "a boost of this currency");
        kind->Count = ReadInt(count);
    }
}

} // namespace SaveFormat

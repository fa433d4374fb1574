/*
 * Builds the list of all stored setting names once and answers questions about the part of it that
 * belongs to vehicles. All puts the fixed names first and the vehicle names last; VehicleKeys cuts
 * off that tail by its computed length, and Count, PerVehicleKey and TryGetMember look only there.
 * The order within All is therefore a rule that the other functions depend on.
 */
#include "workshop/save/SaveKeys.h"

#include <fmt/format.h>

#include <algorithm>
#include <span>
#include <stdexcept>

namespace SaveKeys {
namespace {

// Must equal the number of keys that the loop in All adds for each type, or VehicleKeys cuts the
// list in the wrong place.
constexpr std::size_t KEYS_PER_VEHICLE = 3;

std::span<const std::string> VehicleKeys()
{
    const auto& all = All();
    // Both ends of the range count, hence the 1: eleven types with three keys each give the last
    // 33 entries. The span points into the static list of All and so stays valid.
    const std::size_t count = KEYS_PER_VEHICLE * (int(VehicleType::DEBUG) - int(VehicleType::PANZER1) + 1);
    return std::span(all).last(count);
}

} // namespace

std::string GetVehicleUpgradesKey(VehicleType type)
{
    // The type's name is part of the key, so renaming a type would leave its stored values unfound
    // under the old key. This holds for all three key builders.
    return std::string("UPGRADES_").append(NameOf(type));
}

std::string GetVehicleBuildPartsKey(VehicleType type)
{
    return std::string("BUILT_PARTS_").append(NameOf(type));
}

std::string GetVehicleCampaignLevelsKey(VehicleType type)
{
    return std::string("VEHICLE_CAMPAIGN_LEVEL_").append(NameOf(type));
}

const std::vector<std::string>& All()
{
    // Built at the first call and then shared, so references to its elements can be kept.
    static const std::vector<std::string> ALL = [] {
        // A new fixed key belongs in this block, ahead of the vehicle keys; added after the loop,
        // it would push a vehicle key out of the tail.
        std::vector<std::string> keys{TIME,
                                      MONEY,
                                      COINS,
                                      BLITZ,
                                      SPINS,
                                      CLICKER,
                                      CRYSTALS,
                                      DAILY_REWARD,
                                      STARTER_PACK,
                                      PENDING_MONEY,
                                      PENDING_COINS,
                                      TUTORIAL_STEP,
                                      OPEN_VEHICLES,
                                      ACTIVE_BOOSTS,
                                      TAP_TO_ATTACK,
                                      OFFLINE_MONEY,
                                      OFFLINE_COINS,
                                      CAMPAIGN_TEAM,
                                      PRESTIGE_COUNT,
                                      AUDIO_SETTINGS,
                                      REVIEW_FLOW_STEP,
                                      AVAILABLE_BOOSTS,
                                      FIRST_LAUNCH_TIME,
                                      CAMPAIGN_PROGRESS,
                                      CAMPAIGN_TUTORIAL,
                                      OFFLINE_MONEY_TIME,
                                      OFFLINE_COINS_TIME,
                                      TIME_WARP_BAN_TIME,
                                      NEXT_FREE_WARP_TIME,
                                      OFFLINE_MAX_CASH_TIME,
                                      OFFLINE_MAX_COIN_TIME,
                                      ACTIVE_CAMPAIGN_BOOSTS,
                                      OFFLINE_CASH_MULTIPLIER,
                                      OFFLINE_COIN_MULTIPLIER,
                                      CAMPAIGN_SELECTED_LEVEL,
                                      TIME_WARP_AD_WATCH_TIMES,
                                      CAMPAIGN_FIRST_ACTIVATION,
                                      CAMPAIGN_NEXT_FREE_WARP_TIME,
                                      LAST_FREE_BOOST_GIVEAWAY_TIME,
                                      LAST_FREE_BOOST_ACTIVATION_TIME,
                                      COINS_BASE_PRODUCTION,
                                      COINS_PRESTIGE,
                                      TWELVE_TRAITS};
        // Walks the numeric values, DEBUG included, so the types must be numbered without gaps.
        for (int value = int(VehicleType::PANZER1); value <= int(VehicleType::DEBUG); ++value) {
            const auto type = static_cast<VehicleType>(value);
            keys.push_back(GetVehicleUpgradesKey(type));
            keys.push_back(GetVehicleBuildPartsKey(type));
            keys.push_back(GetVehicleCampaignLevelsKey(type));
        }
        return keys;
    }();
    return ALL;
}

std::size_t Count()
{
    return VehicleKeys().size();
}

const std::string& PerVehicleKey(std::string_view key)
{
    const auto keys = VehicleKeys();
    // The match is exact, letter case included, and a fixed key such as MONEY is not found here.
    const auto found = std::ranges::find(keys, key);
    if (found == keys.end())
        throw std::out_of_range(fmt::format("No vehicle has the stored setting {}.", key));
    return *found;
}

std::optional<std::string> TryGetMember(std::string_view name)
{
    std::string upperCase(name);
    // Changes only a to z, whatever the locale. The names from NameOf must be in upper case for a
    // match to be possible.
    std::ranges::transform(upperCase, upperCase.begin(),
                           [](char c) { return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c; });
    const auto keys = VehicleKeys();
    if (std::ranges::find(keys, upperCase) == keys.end())
        return std::nullopt;
    return upperCase;
}

} // namespace SaveKeys

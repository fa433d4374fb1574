#pragma once

#include "vehicles/design/VehicleType.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The stored settings that make up the save. The cloud copy carries exactly these.
namespace SaveKeys {

inline constexpr char TIME[] = "TIME";
inline constexpr char MONEY[] = "MONEY";
inline constexpr char COINS[] = "COINS";
inline constexpr char BLITZ[] = "BLITZ";
inline constexpr char SPINS[] = "SPINS";
inline constexpr char CLICKER[] = "CLICKER";
inline constexpr char CRYSTALS[] = "CRYSTALS";
inline constexpr char DAILY_REWARD[] = "DAILY_REWARD";
inline constexpr char STARTER_PACK[] = "STARTER_PACK";
inline constexpr char PENDING_MONEY[] = "PENDING_MONEY";
inline constexpr char PENDING_COINS[] = "PENDING_COINS";
inline constexpr char TUTORIAL_STEP[] = "TUTORIAL_STEP";
inline constexpr char OPEN_VEHICLES[] = "OPEN_VEHICLES";
inline constexpr char ACTIVE_BOOSTS[] = "ACTIVE_BOOSTS";
inline constexpr char TAP_TO_ATTACK[] = "TAP_TO_ATTACK";
inline constexpr char OFFLINE_MONEY[] = "OFFLINE_MONEY";
inline constexpr char OFFLINE_COINS[] = "OFFLINE_COINS";
inline constexpr char CAMPAIGN_TEAM[] = "CAMPAIGN_TEAM";
inline constexpr char PRESTIGE_COUNT[] = "PRESTIGE_COUNT";
inline constexpr char AUDIO_SETTINGS[] = "AUDIO_SETTINGS";
inline constexpr char REVIEW_FLOW_STEP[] = "REVIEW_FLOW_STEP";
inline constexpr char AVAILABLE_BOOSTS[] = "AVAILABLE_BOOSTS";
inline constexpr char FIRST_LAUNCH_TIME[] = "FIRST_LAUNCH_TIME";
inline constexpr char CAMPAIGN_PROGRESS[] = "CAMPAIGN_PROGRESS";
inline constexpr char CAMPAIGN_TUTORIAL[] = "CAMPAIGN_TUTORIAL";
inline constexpr char OFFLINE_MONEY_TIME[] = "OFFLINE_MONEY_TIME";
inline constexpr char OFFLINE_COINS_TIME[] = "OFFLINE_COINS_TIME";
inline constexpr char TIME_WARP_BAN_TIME[] = "TIME_WARP_BAN_TIME";
inline constexpr char NEXT_FREE_WARP_TIME[] = "NEXT_FREE_WARP_TIME";
inline constexpr char OFFLINE_MAX_CASH_TIME[] = "OFFLINE_MAX_CASH_TIME";
inline constexpr char OFFLINE_MAX_COIN_TIME[] = "OFFLINE_MAX_COIN_TIME";
inline constexpr char ACTIVE_CAMPAIGN_BOOSTS[] = "ACTIVE_CAMPAIGN_BOOSTS";
inline constexpr char OFFLINE_CASH_MULTIPLIER[] = "OFFLINE_CASH_MULTIPLIER";
inline constexpr char OFFLINE_COIN_MULTIPLIER[] = "OFFLINE_COIN_MULTIPLIER";
inline constexpr char CAMPAIGN_SELECTED_LEVEL[] = "CAMPAIGN_SELECTED_LEVEL";
inline constexpr char TIME_WARP_AD_WATCH_TIMES[] = "TIME_WARP_AD_WATCH_TIMES";
inline constexpr char CAMPAIGN_FIRST_ACTIVATION[] = "CAMPAIGN_FIRST_ACTIVATION";
inline constexpr char CAMPAIGN_NEXT_FREE_WARP_TIME[] = "CAMPAIGN_NEXT_FREE_WARP_TIME";
inline constexpr char LAST_FREE_BOOST_GIVEAWAY_TIME[] = "LAST_FREE_BOOST_GIVEAWAY_TIME";
inline constexpr char LAST_FREE_BOOST_ACTIVATION_TIME[] = "LAST_FREE_BOOST_ACTIVATION_TIME";
inline constexpr char COINS_BASE_PRODUCTION[] = "COINS_BASE_PRODUCTION";
inline constexpr char COINS_PRESTIGE[] = "COINS_PRESTIGE";
inline constexpr char TWELVE_TRAITS[] = "TWELVE_TRAITS";

std::string GetVehicleUpgradesKey(VehicleType type);
std::string GetVehicleBuildPartsKey(VehicleType type);
std::string GetVehicleCampaignLevelsKey(VehicleType type);

// The keys above, then the three of each vehicle type.
const std::vector<std::string>& All();

// How many keys belong to a vehicle type: three for each, 33 in all.
std::size_t Count();
// The vehicle type's key of that text. Throws std::out_of_range for any other text.
const std::string& PerVehicleKey(std::string_view key);
// The same by a member's name in any letter case, "built_parts_panzer1"; nothing for another text.
std::optional<std::string> TryGetMember(std::string_view name);

} // namespace SaveKeys

#include "workshop/save/SaveKeys.h"

namespace SaveKeys {

std::string GetVehicleUpgradesKey(VehicleType type)
{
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
    static const std::vector<std::string> ALL = [] {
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

} // namespace SaveKeys

/*
 * Turns the live game into keys and texts in the settings store. SaveMainPrefs covers the time,
 * crystals, audio, cash, coins, vehicles and window records, SaveCampaignPrefs the campaign's own
 * values, and neither calls the other. Both hand their values to Put, which picks the text format
 * from the value's C++ type, so changing a field's type can change what is stored. The writer
 * holds references to the game's objects and reads them at the moment of the call.
 */
#include "workshop/save/SaveWriter.h"

#include "workshop/save/SaveFormat.h"
#include "workshop/save/SaveKeys.h"

using namespace SaveFormat;
using namespace SaveKeys;

namespace {

// Reads the time only when there is one. Without it the number is dropped too, so a count of 3
// with no time is not kept.
std::string WriteDatedNumber(int number, std::optional<DateTime> time)
{
    return time ? Write(DatedNumber{number, *time}) : "";
}

} // namespace

// A std::string goes in as it is, so text that a helper has already built is not formatted twice.
// Any other type needs a matching Write, or the call does not compile.
template <class Value>
void SaveWriter::Put(std::string_view key, const Value& value)
{
    if constexpr (std::is_same_v<Value, std::string>)
        store.SetString(key, value);
    else
        store.SetString(key, Write(value));
}

void SaveWriter::SaveMainPrefs(DateTime time)
{
    // Wrapped so that Put sees a std::optional<DateTime>, the same type as timeWarpBanStartTime
    // has.
    Put(TIME, std::optional(time));
    Put(CRYSTALS, game.crystals.Crystals());
    Put(AUDIO_SETTINGS, AudioSettings{game.audio.IsMusicOn(), game.audio.IsSoundOn()});
    SaveCash();
    SaveCoins();
    SaveVehicles();
    SaveWindows();
}

void SaveWriter::SaveCampaignPrefs()
{
    const CampaignRecord& campaign = game.state.campaign;
    Put(TAP_TO_ATTACK, campaign.tapToAttackLevel);
    Put(CAMPAIGN_PROGRESS, game.state.CampaignProgress());
    Put(CAMPAIGN_TUTORIAL, game.state.campaignTutorial.currentTutorialStep);
    // These two coin values are written here and not in SaveCoins, so SaveMainPrefs alone does not
    // bring them up to date.
    Put(OFFLINE_MAX_COIN_TIME, game.coins.OfflineMaxTime);
    Put(OFFLINE_COIN_MULTIPLIER, game.coins.OfflineProductionModifier);
    Put(CAMPAIGN_SELECTED_LEVEL, campaign.currentLevelId);
    Put(CAMPAIGN_FIRST_ACTIVATION, WriteDigitFlag(campaign.isFirstActivation));
    Put(CAMPAIGN_NEXT_FREE_WARP_TIME, std::optional(campaign.nextFreeWarpGiveawayTime));
}

void SaveWriter::SaveCash()
{
    const Currency& cash = game.cash;
    Put(MONEY, cash.Amount);
    Put(PENDING_MONEY, cash.PendingAmount);
    Put(CLICKER, cash.GeneratorProduction);
    Put(OFFLINE_MONEY, cash.OfflineAmount);
    Put(OFFLINE_MONEY_TIME, cash.OfflineTime);
    Put(OFFLINE_MAX_CASH_TIME, cash.OfflineMaxTime);
    Put(OFFLINE_CASH_MULTIPLIER, cash.OfflineProductionModifier);
    Put(ACTIVE_BOOSTS, WriteBoosts(cash));
    Put(AVAILABLE_BOOSTS, WriteBoostCounts(cash));
    if (cash.FreeBoost().LastGiveawayTime)
        Put(LAST_FREE_BOOST_GIVEAWAY_TIME, cash.FreeBoost().LastGiveawayTime);
    if (cash.FreeBoost().LastActivationTime)
        Put(LAST_FREE_BOOST_ACTIVATION_TIME, cash.FreeBoost().LastActivationTime);
}

void SaveWriter::SaveCoins()
{
    const Currency& coins = game.coins;
    Put(COINS, coins.Amount);
    Put(PENDING_COINS, coins.PendingAmount);
    Put(OFFLINE_COINS, coins.OfflineAmount);
    Put(OFFLINE_COINS_TIME, coins.OfflineTime);
    Put(ACTIVE_CAMPAIGN_BOOSTS, WriteBoosts(coins));
    Put(COINS_BASE_PRODUCTION, WriteSuffixNumber(coins.BaseProduction));
    Put(COINS_PRESTIGE, WriteSuffixDecimal(coins.Prestige));
}

// Parts and campaign levels are stored for closed vehicles as well. Only open ones can enter the
// two lists written at the end.
void SaveWriter::SaveVehicles()
{
    std::vector<VehicleType> open;
    std::vector<TeamMember> team;
    for (const VehicleModel& vehicle : game.vehicles) {
        const VehicleType type = vehicle.VehicleType;
        std::vector<PartProgress> parts;
        for (const VehiclePartModel& part : vehicle.Parts)
            parts.push_back({part.Stage(), part.UpgradeLevel()});
        // Both calls get the same list in the order of vehicle.Parts. The entries carry no part
        // id, so that order is all that tells them apart.
        Put(GetVehicleBuildPartsKey(type), WriteBuiltParts(parts));
        Put(GetVehicleUpgradesKey(type), WriteUpgrades(parts));
        Put(GetVehicleCampaignLevelsKey(type), vehicle.CampaignLevel);

        if (!vehicle.IsOpen)
            continue;
        open.push_back(type);
        // A negative position means that the vehicle is not in the team. The slot goes with the
        // type because the list follows the order of the vehicles: members met in slots 2 and 0
        // are listed as 2, then 0.
        if (const int slot = game.state.team.GetVehiclePosition(type); slot >= 0)
            team.push_back({slot, type});
    }
    Put(OPEN_VEHICLES, WriteVehicleTypes(open));
    Put(CAMPAIGN_TEAM, WriteTeam(team));
}

void SaveWriter::SaveWindows()
{
    const SavedRecords& state = game.state;
    Put(TUTORIAL_STEP, state.tutorialStep);
    Put(REVIEW_FLOW_STEP, state.reviewFlowStep);
    Put(PRESTIGE_COUNT, state.prestige.prestigeTimes);
    Put(SPINS, state.freeSpin.Value);
    Put(NEXT_FREE_WARP_TIME, std::optional(state.timeWarp.nextFreeWarpGiveawayTime));
    Put(TIME_WARP_BAN_TIME, state.timeWarp.timeWarpBanStartTime);
    Put(TIME_WARP_AD_WATCH_TIMES, WriteTimes(state.timeWarp.adWatchTimes));
    Put(DAILY_REWARD, WriteDatedNumber(state.dailyReward.giveawayPrizeIndex,
                                       state.dailyReward.lastDailyRewardGiveawayTime));
    Put(BLITZ, WriteDatedNumber(state.blitz.previousAttemptTaps, state.blitz.prevBlitzTime));
    Put(STARTER_PACK,
        StarterPack{state.starterPack.IsStarterPackAvailable, state.starterPack.promotionStartTime});
    Put(TWELVE_TRAITS, WriteDigitFlag(state.isSurveyCompleted));
}

/*
 * Carries the stored texts into the running game, with SaveFormat doing the parsing. LoadMainPrefs
 * and LoadCampaignPrefs are the two ways in, and some settings are read by both, so loading a
 * value twice must give the same result as loading it once. Most values pass through With, which
 * skips blank texts and turns an exception into an entry in faults, so that one bad value does not
 * stop the rest. Load keeps the current value when nothing usable is stored, while LoadOrClear
 * falls back to the default.
 */
#include "workshop/save/SaveReader.h"

#include "engine/text/StringUtils.h"
#include "workshop/save/SaveFormat.h"
#include "workshop/save/SaveKeys.h"

using namespace SaveFormat;
using namespace SaveKeys;

namespace {

// Checks the whole list before the caller changes any part. Fewer saved parts than the vehicle has
// are fine, as the writers leave out unbuilt ones at the end.
void CheckFit(std::span<const PartProgress> saved, std::span<const VehiclePartModel> parts)
{
    if (saved.size() > parts.size())
        throw std::out_of_range("The vehicle does not have so many parts.");
    for (std::size_t index = 0; index < saved.size(); ++index) {
        const auto [stage, level] = saved[index];
        // Stage 0 means not built, so a part with 5 stages accepts 0 to 5.
        if (stage < 0 || stage > parts[index].StageCount() || level < 0 ||
            level > VehiclePartModel::MaxUpgradeLevel())
            throw std::out_of_range(
                fmt::format("Part number {} has no stage {} at upgrade level {}.", index + 1, stage, level));
    }
}

} // namespace

template <class Apply>
void SaveReader::With(std::string_view key, Apply apply)
{
    try {
        // The read from the store is inside the try as well. Whatever apply changed before it
        // threw stays changed, so callers should parse fully before they set anything.
        if (const std::string& text = store.GetString(key); !StringUtils::IsBlank(text))
            apply(text);
    } catch (const std::exception& error) {
        faults.push_back({std::string(key), error.what()});
    }
}

template <class Target, class Parse>
void SaveReader::Load(std::string_view key, Target& target, Parse parse)
{
    // The parse ends before the assignment begins, so a text that is refused leaves target as it
    // was.
    With(key, [&](std::string_view text) { target = parse(text); });
}

template <class Target, class Parse>
void SaveReader::LoadOrClear(std::string_view key, Target& target, Parse parse)
{
    // Cleared first, so that on a repeated load a missing or refused text does not leave the value
    // from the running game behind.
    target = Target();
    Load(key, target, parse);
}

std::optional<DateTime> SaveReader::LoadMainPrefs()
{
    With(CRYSTALS, [&](std::string_view text) { game.crystals.SetCrystals(ReadInt(text)); });
    LoadMoneyPrefs();
    LoadOfflinePrefs();
    LoadVehiclesPrefs();
    LoadBoostsPrefs();
    With(AUDIO_SETTINGS, [&](std::string_view text) {
        const AudioSettings settings = ReadAudioSettings(text);
        game.audio.SetMusicOn(settings.music);
        game.audio.SetSoundOn(settings.sound);
    });
    LoadTimeWarpPrefs();
    LoadWindowPrefs();
    LoadStarterPackPrefs();
    LoadCampaignProgressPref();
    // Comes after LoadMoneyPrefs, so the prestige entry at the head of this list replaces the
    // coins' multiplier read from COINS_PRESTIGE, which was kept to three decimals only.
    RestoreBoosts(store.GetString(ACTIVE_CAMPAIGN_BOOSTS), game.coins, MissingDuration::NONE);
    LoadCampaignTeamPrefs();

    // Stays empty when the time is blank or refused; in the second case faults has an entry for
    // it.
    std::optional<DateTime> savedAt;
    Load(TIME, savedAt, ReadTime);
    return savedAt;
}

void SaveReader::LoadCampaignPrefs()
{
    CampaignRecord& campaign = game.state.campaign;
    // Also read by LoadMainPrefs; reading it again here lets this method work from the store on
    // its own.
    LoadCampaignProgressPref();
    Load(CAMPAIGN_FIRST_ACTIVATION, campaign.isFirstActivation, ReadDigitFlag);
    Load(TAP_TO_ATTACK, campaign.tapToAttackLevel, ReadInt);
    Load(CAMPAIGN_SELECTED_LEVEL, campaign.currentLevelId, ReadInt);
    LoadOrClear(OFFLINE_COINS, game.coins.OfflineAmount, ReadSuffixNumber);
    Load(OFFLINE_COIN_MULTIPLIER, game.coins.OfflineProductionModifier, ReadDecimal);
    Load(OFFLINE_MAX_COIN_TIME, game.coins.OfflineMaxTime, ReadTimeSpan);
    Load(CAMPAIGN_NEXT_FREE_WARP_TIME, campaign.nextFreeWarpGiveawayTime, ReadTime);
}

// What a reward window still held is credited. It is added to the stored balance and never to the running
// one, so that a second load does not credit it again.
void SaveReader::LoadBalance(Currency& currency, std::string_view amountKey, std::string_view pendingKey)
{
    // Optionals tell "not stored" from a stored zero, which matters for the fallback below.
    std::optional<BigNumber> amount;
    std::optional<BigNumber> pending;
    Load(amountKey, amount, ReadPlainNumber);
    Load(pendingKey, pending, ReadPlainNumber);
    // A stored 100 with 20 pending gives 120. With only the 20 stored, it is added to the default
    // amount; with neither, the running balance stays.
    if (amount || pending)
        currency.Amount = amount.value_or(currency.DefaultAmount()) + pending.value_or(BigNumber::ZERO);
    // The pending sum is now part of the balance, so it must not be held a second time.
    currency.PendingAmount = BigNumber::ZERO;
}

void SaveReader::LoadMoneyPrefs()
{
    LoadBalance(game.cash, MONEY, PENDING_MONEY);
    LoadBalance(game.coins, COINS, PENDING_COINS);
    Load(CLICKER, game.cash.GeneratorProduction, ReadSuffixNumber);
    Load(COINS_BASE_PRODUCTION, game.coins.BaseProduction, ReadSuffixNumber);
    Load(COINS_PRESTIGE, game.coins.Prestige, ReadSuffixDecimal);
}

void SaveReader::LoadOfflinePrefs()
{
    // The multiplier and the time limit keep their current values if nothing is stored, but the
    // gains themselves are cleared, so that old ones cannot linger after a reload.
    Load(OFFLINE_CASH_MULTIPLIER, game.cash.OfflineProductionModifier, ReadDecimal);
    Load(OFFLINE_MAX_CASH_TIME, game.cash.OfflineMaxTime, ReadTimeSpan);
    LoadOrClear(OFFLINE_MONEY, game.cash.OfflineAmount, ReadSuffixNumber);
    LoadOrClear(OFFLINE_MONEY_TIME, game.cash.OfflineTime, ReadTimeSpan);
    // Every save writes these, so they cannot wait for the campaign.
    LoadOrClear(OFFLINE_COINS, game.coins.OfflineAmount, ReadSuffixNumber);
    LoadOrClear(OFFLINE_COINS_TIME, game.coins.OfflineTime, ReadTimeSpan);
}

void SaveReader::LoadVehiclesPrefs()
{
    std::vector<VehicleType> open;
    Load(OPEN_VEHICLES, open, ReadVehicleTypes);
    for (VehicleModel& vehicle : game.vehicles) {
        // Only ever opens: a vehicle that is already open stays open even if the list does not
        // name it.
        if (std::ranges::count(open, vehicle.VehicleType) > 0)
            vehicle.IsOpen = true;
        Load(GetVehicleCampaignLevelsKey(vehicle.VehicleType), vehicle.CampaignLevel, ReadInt);
        // Runs even when no level was stored. A stored -3 becomes 0, and a level above the maximum
        // becomes the maximum, without a fault.
        vehicle.CampaignLevel = std::clamp(vehicle.CampaignLevel, 0, VehicleModel::MAX_CAMPAIGN_LEVEL);
        LoadParts(vehicle);
    }
    // Waits until every vehicle has its saved state, so that the production is not worked out from
    // a half-loaded set.
    game.CalculateCashProduction();
}

void SaveReader::LoadParts(VehicleModel& vehicle)
{
    With(GetVehicleBuildPartsKey(vehicle.VehicleType), [&](std::string_view builtParts) {
        // The upgrades are read inside the handling of the built parts, so a fault in either text
        // is recorded under the built parts' key, and upgrades without built parts are ignored.
        const auto saved = ReadParts(builtParts, store.GetString(GetVehicleUpgradesKey(vehicle.VehicleType)));
        CheckFit(saved, vehicle.Parts);
        for (std::size_t index = 0; index < saved.size(); ++index) {
            vehicle.Parts[index].SetStage(saved[index].stage);
            vehicle.Parts[index].SetUpgradeLevel(saved[index].upgradeLevel);
        }
    });
}

void SaveReader::LoadBoostsPrefs()
{
    // A malformed boost list ends the method here: the counts and the free boost's times keep
    // their current values, as do the boosts restored before the bad entry.
    if (!RestoreBoosts(store.GetString(ACTIVE_BOOSTS), game.cash, MissingDuration::FROM_INVENTORY))
        return;
    With(AVAILABLE_BOOSTS, [&](std::string_view text) { RestoreBoostCounts(text, game.cash); });
    Load(LAST_FREE_BOOST_GIVEAWAY_TIME, game.cash.FreeBoost().LastGiveawayTime, ReadTime);
    Load(LAST_FREE_BOOST_ACTIVATION_TIME, game.cash.FreeBoost().LastActivationTime, ReadTime);
}

void SaveReader::LoadTimeWarpPrefs()
{
    TimeWarpRecord& timeWarp = game.state.timeWarp;
    Load(NEXT_FREE_WARP_TIME, timeWarp.nextFreeWarpGiveawayTime, ReadTime);
    Load(TIME_WARP_BAN_TIME, timeWarp.timeWarpBanStartTime, ReadTime);
    Load(TIME_WARP_AD_WATCH_TIMES, timeWarp.adWatchTimes, ReadTimes);
}

void SaveReader::LoadWindowPrefs()
{
    SavedRecords& state = game.state;
    Load(TUTORIAL_STEP, state.tutorialStep, ReadInt);
    LoadOrClear(CAMPAIGN_TUTORIAL, state.campaignTutorial.currentTutorialStep, ReadInt);
    Load(PRESTIGE_COUNT, state.prestige.prestigeTimes, ReadInt);
    Load(SPINS, state.freeSpin.Value, ReadInt);
    Load(REVIEW_FLOW_STEP, state.reviewFlowStep, ReadInt);
    // Like the campaign tutorial step above, this returns to its default when nothing is stored;
    // the other records here keep what they have.
    LoadOrClear(TWELVE_TRAITS, state.isSurveyCompleted, ReadDigitFlag);
    With(DAILY_REWARD, [&](std::string_view text) {
        const auto [index, time] = ReadDatedNumber(text);
        state.dailyReward = {index, time};
    });
    With(BLITZ, [&](std::string_view text) {
        const auto [taps, time] = ReadDatedNumber(text);
        state.blitz = {taps, time};
    });
}

// A stored sale starts one, but never ends one.
void SaveReader::LoadStarterPackPrefs()
{
    std::optional<StarterPack> saved;
    // A wrong number of pieces yields an empty result and only a log line, while a bad flag or
    // time becomes a fault. In both cases saved stays empty and the pack is untouched.
    Load(STARTER_PACK, saved, ReadStarterPack);
    if (saved && saved->available)
        game.state.starterPack.IsStarterPackAvailable = true;
    if (saved && saved->promotionStart)
        game.state.starterPack.promotionStartTime = saved->promotionStart;
}

void SaveReader::LoadCampaignProgressPref()
{
    // The number is parsed before the setter is called, so a refused text does not touch the
    // progress.
    With(CAMPAIGN_PROGRESS, [&](std::string_view text) { game.state.SetCampaignProgress(ReadInt(text)); });
}

void SaveReader::LoadCampaignTeamPrefs()
{
    // Needs no With for bad items, since ReadTeam logs and skips them and returns only slots
    // within the team's range. Members are added to the team as it stands; it is not emptied
    // first.
    for (const auto [slot, type] : ReadTeam(store.GetString(CAMPAIGN_TEAM)))
        game.state.team.AddToTeamAtPosition(slot, type);
}

/*
 * Plays a game in sessions on the army's own clock: the workshop, then the campaign, then an
 * absence until the next session is due. The number of victories doubles as the progress, since it
 * picks the next level to attack and ends the game.
 */
#include "pacing/SimulatedPlayer.h"

#include "pacing/Purchases.h"

namespace {

constexpr TimeSpan WORKSHOP_TIME = 3min, CAMPAIGN_TIME = 7min;
constexpr TimeSpan PRESS_TIME = 1s, GARAGE_TIME = 10s;
constexpr double FARM_SECONDS = 45;
constexpr float OPENING_PROGRESS = 0.1f;

void CollectOffline(Currency& currency, DateTime since)
{
    currency.AddTimeOffline(since);
    currency.GrantOfflineIncome(1);
}

} // namespace

// The seed comes from the member because the parameter has been moved from by then; habits is
// declared before chance and so is already filled.
SimulatedPlayer::SimulatedPlayer(const CampaignData& data, Habits habits)
    : data(data), habits(std::move(habits)), chance(this->habits.seed)
{
}

void SimulatedPlayer::Play(std::size_t levels)
{
    const auto lastVictory = [this] { return victories.empty() ? TimeSpan{} : victories.back().elapsed; };
    // The wall is looked at between sessions only, so a level can take somewhat longer than 48
    // hours. A session can also win more levels than were asked for, as Campaign stops only at the
    // end of the data.
    for (std::size_t session = 0; victories.size() < levels && Now().elapsed - lastVictory() <= LONGEST_WALL;
         ++session) {
        // The intervals must not be empty. With the four default ones, the fifth session takes 4 %
        // 4 = 0 and starts the round again.
        const DateTime next = army.clock.UtcNow() + habits.intervals[session % habits.intervals.size()];
        Build(WORKSHOP_TIME);
        while (!CanFight())
            Build(PRESS_TIME);
        Campaign(CAMPAIGN_TIME);

        const DateTime left = army.clock.UtcNow();
        // A session that outlasts its interval is followed by no absence; an interval of 0h always
        // ends up here as zero.
        const TimeSpan absence = std::max(next - left, TimeSpan{});
        army.clock.Advance(absence);
        away += absence;
        CollectOffline(army.cash, left);
    }
}

SimulatedPlayer::Moment SimulatedPlayer::Now() const
{
    const TimeSpan elapsed = army.clock.UtcNow() - start;
    return {elapsed, elapsed - away, Frontier()};
}

bool SimulatedPlayer::CanFight() const
{
    return CalculateVehicleProgress(army.vehicles.front()) > OPENING_PROGRESS;
}

// A second in which nothing can be bought goes to the tap button.
void SimulatedPlayer::Build(TimeSpan duration)
{
    Purchases::BuyOfflineCash(army);
    for (TimeSpan spent{}; spent < duration; spent += PRESS_TIME) {
        if (!Purchases::BuildStages(army))
            army.cash.Add(army.cash.GeneratorProduction);
        army.cash.Add(army.cash.CalculateBoostedProduction());
        army.clock.Advance(PRESS_TIME);
    }
}

// After a defeat the player farms until the garage has something new. Every session is worth a fresh try.
void SimulatedPlayer::Campaign(TimeSpan duration)
{
    const DateTime entered = army.clock.UtcNow();
    if (campaignLeft)
        CollectOffline(army.coins, *campaignLeft);
    for (bool isHopeful = true;
         army.clock.UtcNow() - entered < duration && victories.size() < data.levels.size();) {
        // Shop runs even while hope remains, since |= does not short-circuit.
        isHopeful |= Shop();
        if (isHopeful)
            isHopeful = Attack();
        else
            Farm();
    }
    campaignLeft = army.clock.UtcNow();
    // Workshop cash for the time spent in the campaign is collected as offline income, because
    // Build was not running.
    CollectOffline(army.cash, entered);
}

bool SimulatedPlayer::Shop()
{
    bool isStronger = false;
    if (army.owned < habits.vehicles && Purchases::BuyVehicle(army)) {
        purchases.push_back(Now());
        isStronger = true;
    }
    isStronger |= Purchases::BuyUpgrades(army, data, army.owned < habits.vehicles);
    if (isStronger)
        army.clock.Advance(GARAGE_TIME);
    return isStronger;
}

bool SimulatedPlayer::Attack()
{
    const CampaignLevel& level = data.levels.at(victories.size());
    army.coins.BaseProduction = level.offlineIncome;
    Battle battle(data, level.id, army, chance, {});
    if (!battle.Win()) {
        ++defeats;
        farmedLevel = std::max(level.id - 1, 1);
        return false;
    }
    army.coins.Add(level.bossReward);
    // Taken before the victory is stored, so Frontier() still gives the level just won and back()
    // below is still the victory before.
    const Moment now = Now();
    const TimeSpan wall = now.elapsed - (victories.empty() ? TimeSpan{} : victories.back().elapsed);
    victories.push_back({now, wall, std::exchange(defeats, 0), battle.Seconds(), std::make_unique<Army>()});
    victories.back().army->EquipLike(army);
    return true;
}

void SimulatedPlayer::Farm()
{
    // Farming drops one level each time it cannot hold out, but never below level 1.
    if (!Battle(data, farmedLevel, army, chance, {.takesPart = false}).Hold(FARM_SECONDS))
        farmedLevel = std::max(farmedLevel - 1, 1);
}

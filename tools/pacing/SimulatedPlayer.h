#pragma once

#include "engine/chance/Chance.h"
#include "pacing/Battle.h"

#include <memory>

// Plays a new game through the real prices, offline rules and battles. docs/pacing.md describes its habits.
class SimulatedPlayer {
public:
    // It gives up on a level that takes longer than this.
    static constexpr TimeSpan LONGEST_WALL = 48h;

    struct Habits {
        // From the start of each session to the start of the next, round and round.
        std::vector<TimeSpan> intervals{4h + 30min, 5h + 30min, 3h + 30min, 10h + 30min};
        // It buys no more vehicles than these.
        std::size_t vehicles = BUILDABLE_VEHICLES.size();
        std::uint64_t seed = 1;
    };

    struct Moment {
        TimeSpan elapsed{}, played{};
        int level = 0;
    };

    // The first win of a level.
    struct Victory : Moment {
        // Since the victory before.
        TimeSpan wall{};
        int defeats = 0;
        double seconds = 0;
        std::unique_ptr<Army> army;
    };

    SimulatedPlayer(const CampaignData& data, Habits habits);

    // Until so many levels are won, or one of them is a wall.
    void Play(std::size_t levels);

    std::vector<Victory> victories;
    // When each vehicle after the first was bought.
    std::vector<Moment> purchases;

private:
    Moment Now() const;
    int Frontier() const { return int(victories.size()) + 1; }
    bool CanFight() const;

    void Build(TimeSpan duration);
    void Campaign(TimeSpan duration);
    bool Shop();
    bool Attack();
    void Farm();

    const CampaignData& data;
    Habits habits;
    Chance chance;
    Army army;
    DateTime start = army.clock.UtcNow();
    TimeSpan away{};
    std::optional<DateTime> campaignLeft;
    int defeats = 0;
    int farmedLevel = 1;
};

// Prints the tables of docs/pacing.md. With --levels it lists every level, for whoever tunes the curves.

#include "pacing/ShippedCampaign.h"
#include "pacing/SimulatedPlayer.h"

#include <fmt/format.h>

#include <algorithm>
#include <future>
#include <iostream>

namespace {

using Run = std::future<std::unique_ptr<SimulatedPlayer>>;
using Victory = SimulatedPlayer::Victory;

// The data is captured by reference and must outlive the run, while the habits are copied. Each
// run has a thread and a player of its own, and the future's destructor waits for the thread, so
// no run is left behind when a table fails.
Run Start(const CampaignData& data, SimulatedPlayer::Habits habits, std::size_t levels)
{
    return std::async(std::launch::async, [&data, habits, levels] {
        auto player = std::make_unique<SimulatedPlayer>(data, habits);
        player->Play(levels);
        return player;
    });
}

double Hours(TimeSpan span)
{
    return TotalSeconds(span) / 3600;
}

// Fills two cells, days and hours played, so the row formats that use it have one cell fewer than
// their headings.
std::string When(const SimulatedPlayer::Moment& moment)
{
    return fmt::format("{:.1f} | {:.1f}", Hours(moment.elapsed) / 24, Hours(moment.played));
}

void PrintLevels(const SimulatedPlayer& player, std::size_t levelsPerRow)
{
    fmt::print(
        "| Level | Days | Hours played | Longest wall (h) | Defeats | Mean battle (s) | Newest vehicle |\n"
        "|--:|--:|--:|--:|--:|--:|---|\n");
    // With 25 victories and 10 levels per row the rows cover 10, 10 and 5 levels. Without a
    // victory only the heading is printed.
    for (std::span rest(player.victories); !rest.empty();) {
        const std::span<const Victory> row = rest.first(std::min(levelsPerRow, rest.size()));
        rest = rest.subspan(row.size());
        int defeats = 0;
        double seconds = 0;
        for (const Victory& victory : row) {
            defeats += victory.defeats;
            seconds += victory.seconds;
        }
        // Read from the army stored with the row's last victory, not from the player's army at the
        // end of the game.
        const VehicleModel& newest = row.back().army->Newest();
        fmt::print("| {} | {} | {:.1f} | {} | {:.0f} | {}, level {}, {:.0f} % built |\n", row.back().level,
                   When(row.back()), Hours(std::ranges::max_element(row, {}, &Victory::wall)->wall), defeats,
                   seconds / double(row.size()), newest.GameDesign.Name, newest.CampaignLevel + 1,
                   100 * CalculateVehicleProgress(newest));
    }
}

void PrintVehicles(const CampaignData& data, const SimulatedPlayer& player)
{
    std::vector<Run> without;
    // A run capped at n vehicles lacks the one bought as purchase n, counting from 1: the cap of 1
    // lacks vehicles[1], which belongs to purchases[0]. All runs are started before the first is
    // waited for, so they overlap.
    for (std::size_t owned = 1; owned <= player.purchases.size(); ++owned)
        without.push_back(Start(data, {.vehicles = owned}, data.levels.size()));
    fmt::print("\n| Vehicle | Bought at level | Days | Hours played | Without it, stuck at level |\n"
               "|---|--:|--:|--:|--:|\n");
    const Army army;
    for (std::size_t i = 0; i < without.size(); ++i) {
        // get() rethrows what went wrong in the run's thread, which brings it to the handler in
        // main. A run that won 40 levels of 60 is stuck at 41.
        const std::size_t won = without[i].get()->victories.size();
        fmt::print("| {} | {} | {} | {} |\n", army.vehicles[i + 1].GameDesign.Name, player.purchases[i].level,
                   When(player.purchases[i]), won < data.levels.size() ? std::to_string(won + 1) : "never");
    }
}

void PrintOtherPlayers(const CampaignData& data)
{
    const std::size_t all = data.levels.size();
    std::vector<std::pair<std::string, Run>> runs;
    // Seed 1 is also the default, so this row has the same habits as the player of the first
    // table.
    for (const std::uint64_t seed : {1, 2, 3, 4})
        runs.emplace_back(fmt::format("Four sessions a day, seed {}", seed),
                          Start(data, {.seed = seed}, all));
    runs.emplace_back("Two sessions a day", Start(data, {.intervals = {12h}}, all));
    // An interval of 0h leaves no time away. Fifty is where the run stops between sessions, so
    // slightly more levels may be won.
    runs.emplace_back("No breaks, first campaign only", Start(data, {.intervals = {0h}}, 50));
    fmt::print(
        "\n| Player | Levels won | Days | Hours played | Longest wall (h) | BT-7 after (minutes played) |\n"
        "|---|--:|--:|--:|--:|--:|\n");
    for (auto& [name, run] : runs) {
        const auto player = run.get();
        // Needs a player with at least one victory. A player without a purchase makes at(0) below
        // throw, which ends the program with a message.
        const Victory& worst = *std::ranges::max_element(player->victories, {}, &Victory::wall);
        fmt::print("| {} | {} | {} | {:.1f} | {:.0f} |\n", name, player->victories.size(),
                   When(player->victories.back()), Hours(worst.wall),
                   60 * Hours(player->purchases.at(0).played));
    }
}

} // namespace

// The handler belongs to the whole function, so a failed load, a bad argument and a failed run all
// end in a message and exit code 1.
int main(int argc, char** argv)
try {
    const bool everyLevel = argc == 2 && argv[1] == std::string("--levels");
    if (argc > 1 && !everyLevel)
        throw std::invalid_argument("Usage: pacing [--levels]");
    const CampaignData data = LoadShippedCampaign(BUNDLE_DIR);
    SimulatedPlayer player(data, {});
    player.Play(data.levels.size());
    PrintLevels(player, everyLevel ? 1 : 10);
    if (!everyLevel) {
        PrintVehicles(data, player);
        PrintOtherPlayers(data);
    }
} catch (const std::exception& fault) {
    std::cerr << fault.what() << '\n';
    return 1;
}

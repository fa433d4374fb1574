/*
 * Measures how long the design tables take to build and how much they add to the process's peak
 * memory. Each iteration forks a child that does the work and sends both figures back through a
 * pipe, and the parent hands them to the benchmark library. The parent must not build the tables
 * itself, or its children would inherit them ready made.
 */
#include "Budget.h"
#include "vehicles/design/GameDesign.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

struct Cost {
    Budget::Seconds time;
    double megabytes;
};

double PeakResidentMegabytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux gives the peak in KiB: 50,000 of them are 51.2 MB. A peak never falls, so the
    // difference between two readings is not negative.
    return static_cast<double>(usage.ru_maxrss) * 1024 / 1e6;
}

Cost BuildTables()
{
    const double before = PeakResidentMegabytes();
    const auto start = std::chrono::steady_clock::now();
    // The price lists are worked out when first read, and here all of them are.
    for (const auto& [type, design] : GameDesign::VEHICLES_BY_TYPE()) {
        for (const auto& part : design->Parts)
            benchmark::DoNotOptimize(part->BuildCosts.Sum(0, 1));
    }
    // Braces evaluate from left to right, so the clock is read before the memory.
    return {std::chrono::steady_clock::now() - start, PeakResidentMegabytes() - before};
}

// The tables are built once in a process, so each measurement takes a new one.
std::optional<Cost> BuildTablesInChildProcess()
{
    int channel[2];
    if (pipe(channel) != 0)
        return std::nullopt;
    const pid_t child = fork();
    if (child == 0) {
        const Cost cost = BuildTables();
        // Leaves without running the exit handlers or flushing the output buffers copied from the
        // parent, which would print their text twice.
        _exit(write(channel[1], &cost, sizeof cost) != sizeof cost);
    }
    // While the parent held this end open, a child that died without writing would leave the read
    // below waiting for ever.
    close(channel[1]);
    Cost cost{};
    const bool received = read(channel[0], &cost, sizeof cost) == sizeof cost;
    close(channel[0]);
    waitpid(child, nullptr, 0);
    return received ? std::optional(cost) : std::nullopt;
}

void DesignTables(benchmark::State& state)
{
    for (auto _ : state) {
        const auto cost = BuildTablesInChildProcess();
        if (!cost)
            return state.SkipWithError("The child process gave no figures.");
        // The child's own clock, which leaves out the fork and the pipe.
        state.SetIterationTime(cost->time.count());
        state.counters["MB"] = cost->megabytes;
    }
}

const auto DESIGN_TABLES =
    Budget("All design tables, from cold", DesignTables, 100ms).TimedByHand().AtMost("MB", 60);

} // namespace

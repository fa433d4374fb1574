/*
 * Gathers benchmarks with their budgets, runs them and prints the median of each figure beside its
 * limit. Constructing a Budget registers its function with the library and puts its limits in a
 * map shared by the file, under the benchmark's name. When the library hands over results, the
 * reporter finds the limits by that same name. A benchmark's error reaches main() through the
 * reporter's flag and becomes the exit code.
 */
#include "Budget.h"

#include <fmt/format.h>

#include <limits>
#include <map>
#include <stdexcept>

namespace {

constexpr int REPETITIONS = 9;
constexpr double SECONDS_PER_REPETITION = 0.1;

// A counter that is only shown has no limit.
constexpr double NO_LIMIT = std::numeric_limits<double>::infinity();

struct Limits {
    Budget::Seconds time;
    std::map<std::string, double> counters;
};

Limits& LimitsOf(const std::string& benchmarkName)
{
    // Made on the first call, so that Budget constants in other files can use it during static
    // initialisation, whatever the order of the files. A name not seen before gets an empty entry.
    static std::map<std::string, Limits> limits;
    return limits[benchmarkName];
}

void PrintFigure(std::string_view name, double median, double limit, std::string_view unit)
{
    if (limit == NO_LIMIT)
        return fmt::print("{:<52} median {:>8.2f} {}\n", name, median, unit);
    fmt::print("{:<52} median {:>8.2f} {:<3} budget {:>5g} {:<3} {}\n", name, median, unit, limit, unit,
               median <= limit ? "ok" : "OVER BUDGET");
}

// In the unit that suits the budget.
void PrintTime(std::string_view name, Budget::Seconds median, Budget::Seconds limit)
{
    using Unit = std::pair<Budget::Seconds, std::string_view>;
    // Takes the largest unit that is not above the limit: a limit of 1500us is less than 1s but at
    // least 1ms, so it is shown as 1.5 ms, and the median in ms too.
    for (const auto& [unit, symbol] : {Unit{1s, "s"}, Unit{1ms, "ms"}, Unit{1us, "us"}, Unit{1ns, "ns"}}) {
        if (limit >= unit)
            return PrintFigure(name, median / unit, limit / unit, symbol);
    }
}

class BudgetReporter : public benchmark::BenchmarkReporter {
public:
    // Returning false here would keep the benchmarks from running.
    bool ReportContext(const Context&) override { return true; }

    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            if (run.error_occurred) {
                fmt::print("{} FAILED: {}\n", run.run_name.function_name, run.error_message);
                // The single repetitions arrive here as well as their aggregates, and are passed
                // over.
                failed = true;
            } else if (run.aggregate_name == "median") {
                PrintFigures(run);
            }
        }
    }

    bool failed = false;

private:
    static void PrintFigures(const Run& median)
    {
        const std::string& name = median.run_name.function_name;
        const Limits& limits = LimitsOf(name);
        // The library gives the time of one iteration in the run's own unit: 1,500,000 ns divided
        // by 1e9 is 0.0015 s.
        const double seconds =
            median.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(median.time_unit);
        PrintTime(name, Budget::Seconds(seconds), limits.time);
        // The name must be exactly the one that the benchmark sets in its counters. For a missing
        // one, at() throws, which main() reports as a failure.
        for (const auto& [counter, limit] : limits.counters)
            PrintFigure(name, median.counters.at(counter), limit, counter);
    }
};

} // namespace

// The parameter is moved from first, so everything after it must read the member through
// this->name.
Budget::Budget(std::string name, void (*function)(benchmark::State&), Seconds timePerIteration)
    : name(std::move(name)), registered(benchmark::RegisterBenchmark(this->name.c_str(), function))
{
    LimitsOf(this->name).time = timePerIteration;
    registered->Repetitions(REPETITIONS);
}

Budget& Budget::AtMost(std::string counter, double limit)
{
    LimitsOf(name).counters[std::move(counter)] = limit;
    return *this;
}

Budget& Budget::Shows(std::string counter)
{
    return AtMost(std::move(counter), NO_LIMIT);
}

Budget& Budget::Repeated(int times)
{
    registered->Repetitions(times);
    return *this;
}

Budget& Budget::TimedByHand()
{
    // The fixed count of iterations takes the place of the minimum time, which would otherwise
    // have slow work run again and again.
    registered->UseManualTime()->Iterations(1);
    return *this;
}

int main(int argc, char* argv[])
{
    // A default, which the command line may override.
    std::string minTime = fmt::format("--benchmark_min_time={}", SECONDS_PER_REPETITION);
    std::vector<char*> arguments(argv, argv + argc);
    // Straight after the program's name, and so before the user's own flags, of which the last one
    // given wins.
    arguments.insert(arguments.begin() + 1, minTime.data());
    int count = static_cast<int>(arguments.size());
    // Takes out the flags that it knows and lowers the count, so whatever is left is unrecognised.
    benchmark::Initialize(&count, arguments.data());
    if (benchmark::ReportUnrecognizedArguments(count, arguments.data()))
        return 2;

    BudgetReporter reporter;
    try {
        benchmark::RunSpecifiedBenchmarks(&reporter);
    } catch (const std::exception& error) {
        // Such as a service to measure against that cannot be started.
        fmt::print("FAILED: {}\n", error.what());
        return 1;
    }
    benchmark::Shutdown();
    return reporter.failed ? 1 : 0;
}

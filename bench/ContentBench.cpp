/*
 * Times a whole build of the content as three batches of external programs, run one after another.
 * The programs within a batch run side by side, each in a shell started from its own thread. A
 * step that fails throws, and the exception travels through its future to the benchmark, which
 * reports it as an error.
 */
#include "Budget.h"

#include <fmt/format.h>

#include <cstdlib>
#include <filesystem>
#include <future>
#include <vector>

// Runs the content builder's steps from nothing into a folder of their own, each as soon as those that it
// needs have finished, as the build does.
namespace {

void RunStep(const char* program, const std::filesystem::path& bundle)
{
    const std::string command =
        fmt::format("'{}' '{}' '{}' > /dev/null", program, CONTENT_DIR, bundle.string());
    // Any status but zero counts as a failure, whether from the shell or the program.
    if (std::system(command.c_str()) != 0)
        throw std::runtime_error(fmt::format("{} failed", program));
}

void RunTogether(const std::vector<const char*>& programs, const std::filesystem::path& bundle)
{
    std::vector<std::future<void>> steps;
    for (const char* program : programs)
        steps.push_back(std::async(std::launch::async, RunStep, program, bundle));
    // Passes on a step's exception. The futures left over still wait for their threads when they
    // are destroyed, so no step outlives this call.
    for (std::future<void>& step : steps)
        step.get();
}

void AllContent(benchmark::State& state)
try {
    const std::filesystem::path bundle =
        std::filesystem::temp_directory_path() / fmt::format("content-{}", getpid());
    for (auto _ : state) {
        // Emptied before the clock starts, so that each repetition builds from nothing and
        // clearing up is not counted.
        std::filesystem::remove_all(bundle);
        std::filesystem::create_directories(bundle);
        const auto start = std::chrono::steady_clock::now();
        // A batch takes as long as its slowest step: with steps of 4, 6 and 5 seconds, then 3 and
        // 2, then 1, the figure is about 10.
        RunTogether({BUILD_DOCUMENTS, BUILD_VEHICLES, BUILD_SOUNDS}, bundle);
        RunTogether({BUILD_CAMPAIGN, BUILD_EVENTS}, bundle);
        RunTogether({BUILD_CATALOGUE}, bundle);
        state.SetIterationTime(Budget::Seconds(std::chrono::steady_clock::now() - start).count());
    }
    std::filesystem::remove_all(bundle);
} catch (const std::exception& error) {
    state.SkipWithError(error.what());
}

const auto ALL_CONTENT = Budget("All content, built from nothing", AllContent, 30s).TimedByHand().Repeated(3);

} // namespace

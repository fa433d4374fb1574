#pragma once

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

using namespace std::chrono_literals;

// Registers a benchmark together with the most that it may take. The program's main(), which comes with this
// class, repeats each benchmark and prints the median of each figure beside its budget:
//
//     const auto SAVE = Budget("One save", Save, 2ms).AtMost("bytes written", 4096);
//
// It exits with 1 only when a benchmark fails, since a busy machine can put any figure over its budget.
class Budget {
public:
    using Seconds = std::chrono::duration<double>;

    Budget(std::string name, void (*function)(benchmark::State&), Seconds timePerIteration);

    // Also gives a budget to one of the benchmark's counters, which is named after its unit.
    Budget& AtMost(std::string counter, double limit);
    // Also prints a counter that has no budget of its own, such as the figure of an anchor: a plain Qt
    // program measured in the same run, that a ratio counter ("s/anchor") divides by.
    Budget& Shows(std::string counter);
    // For slow work that times itself with State::SetIterationTime: one iteration in each repetition.
    Budget& TimedByHand();
    // For the slowest, which would keep `make bench` busy for minutes: fewer than the usual nine repetitions.
    Budget& Repeated(int times);

private:
    std::string name;
    benchmark::internal::Benchmark* registered;
};

/*
 * Checks that StartAside runs work on a given set of threads and returns its result or error
 * through a future. The tests cover a full queue, a set without threads, and threads that end
 * while work is waiting.
 */
#include "engine/work/StartAside.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <stdexcept>

TEST(StartAside, MoreWorkThanThreadsIsAllDoneNoMoreThanTheThreadsAtOnce)
{
    SideThreads threads(2);
    std::atomic<int> running = 0;
    std::atomic<int> most = 0;
    std::vector<std::future<int>> results;
    for (int number = 0; number < 12; ++number)
        results.push_back(StartAside(
            [&, number] {
                const int now = ++running;
                int seen = most;
                // Raises the record to this task's count. A failed exchange reloads seen, so the
                // loop ends once the record is at least as high.
                while (now > seen && !most.compare_exchange_weak(seen, now)) {
                }
                // Keeps tasks running long enough to overlap.
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
                --running;
                return number * number;
            },
            threads));

    for (int number = 0; number < 12; ++number)
        EXPECT_EQ(results[number].get(), number * number);
    EXPECT_LE(most, 2);
}

TEST(StartAside, WithoutThreadsTheWorkIsDoneWhenItsResultIsAskedFor)
{
    SideThreads none(0);
    std::thread::id doer;
    std::future<void> result = StartAside([&] { doer = std::this_thread::get_id(); }, none);
    // A default id belongs to no thread: the work has not run yet.
    EXPECT_EQ(doer, std::thread::id());

    result.get();
    EXPECT_EQ(doer, std::this_thread::get_id());
}

TEST(StartAside, AnErrorComesWithTheResult)
{
    SideThreads threads(1);
    std::future<int> result = StartAside([]() -> int { throw std::runtime_error("No picture."); }, threads);
    EXPECT_THROW(result.get(), std::runtime_error);
}

TEST(StartAside, WorkStillWaitingWhenTheThreadsEndIsDoneFirst)
{
    std::future<int> waiting;
    {
        SideThreads threads(1);
        // Keeps the only thread busy, so the next piece of work is still queued when the scope
        // ends.
        StartAside([] { std::this_thread::sleep_for(std::chrono::milliseconds(20)); }, threads);
        waiting = StartAside([] { return 7; }, threads);
    }
    // The result must be there although its threads are gone.
    EXPECT_EQ(waiting.get(), 7);
}

#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <stop_token>
#include <thread>
#include <vector>

// A few threads for work done beside the main thread, as many as the machine runs at once beside it, so that
// a burst of such work waits its turn rather than crowding out the main thread. Work still waiting when they
// are told to end is done first.
class SideThreads {
public:
    // Those that the whole program shares.
    static SideThreads& Shared();

    // Starts as many of them as the system gives, up to the count; it may give none.
    explicit SideThreads(std::size_t count);

    std::size_t Count() const { return threads.size(); }
    void Post(std::function<void()> job);

private:
    void Work(const std::stop_token& stop);

    std::mutex mutex;
    std::condition_variable_any posted;
    std::deque<std::function<void()>> jobs;
    // Last, so that the threads end before what they use goes.
    std::vector<std::jthread> threads;
};

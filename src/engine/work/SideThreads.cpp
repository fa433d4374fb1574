/*
 * Runs posted jobs on a few threads that share one queue under one mutex. Jobs start in the order
 * posted but may finish in another.
 */
#include "engine/work/SideThreads.h"

#include <algorithm>
#include <system_error>

SideThreads& SideThreads::Shared()
{
    // hardware_concurrency may answer 0, so at least one thread is asked for; 8 gives 7.
    static SideThreads shared(std::max(std::thread::hardware_concurrency(), 2U) - 1);
    return shared;
}

SideThreads::SideThreads(std::size_t count)
{
    try {
        while (threads.size() < count)
            threads.emplace_back([this](const std::stop_token& stop) { Work(stop); });
    } catch (const std::system_error&) {
        // Those that were given are enough.
    }
}

void SideThreads::Post(std::function<void()> job)
{
    {
        const std::scoped_lock lock(mutex);
        jobs.push_back(std::move(job));
    }
    posted.notify_one();
}

void SideThreads::Work(const std::stop_token& stop)
{
    std::unique_lock lock(mutex);
    // The wait yields true while jobs remain, even after a stop request, so the queue is emptied
    // first.
    while (posted.wait(lock, stop, [this] { return !jobs.empty(); })) {
        const std::function<void()> job = std::move(jobs.front());
        jobs.pop_front();
        // Released during the job, so that others can post and take jobs meanwhile.
        lock.unlock();
        job();
        lock.lock();
    }
}

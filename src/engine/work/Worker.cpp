/*
 * Runs posted jobs on one thread, each holding a background ticket from Post until it is removed,
 * so waiting jobs count as work too.
 */
#include "engine/work/Worker.h"

#include "engine/log/Log.h"

Worker::Worker(const BackgroundWork& background)
    : background(background), thread([this](const std::stop_token& stop) { Work(stop); })
{
}

void Worker::Post(std::function<void()> job)
{
    const std::scoped_lock lock(mutex);
    jobs.push_back({std::move(job), background.Begin()});
    // The thread and the callers of WaitUntilIdle wait on the same condition, so all are woken.
    changed.notify_all();
}

// Must not be called from a job, which would wait for its own removal.
void Worker::WaitUntilIdle()
{
    std::unique_lock lock(mutex);
    changed.wait(lock, [this] { return jobs.empty(); });
}

void Worker::Work(const std::stop_token& stop)
{
    std::unique_lock lock(mutex);
    while (changed.wait(lock, stop, [this] { return !jobs.empty(); })) {
        const std::function<void()> run = std::move(jobs.front().run);
        lock.unlock();
        Log::Attempt(run);
        lock.lock();
        jobs.pop_front();
        changed.notify_all();
    }
}

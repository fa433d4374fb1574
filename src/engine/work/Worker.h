#pragma once

#include "engine/work/BackgroundWork.h"

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

// A thread that does its jobs in the order in which they were posted, and finishes them all before it ends.
// A job hands its result back through the MainThreadDispatcher.
class Worker {
public:
    explicit Worker(const BackgroundWork& background);

    void Post(std::function<void()> job);
    void WaitUntilIdle();

private:
    struct Job {
        std::function<void()> run;
        BackgroundWork::Ticket ticket;
    };

    void Work(const std::stop_token& stop);

    const BackgroundWork& background;
    std::mutex mutex;
    std::condition_variable_any changed;
    // The job being done stays at the front until it is finished.
    std::deque<Job> jobs;
    std::jthread thread;
};

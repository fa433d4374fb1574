#pragma once

#include <exception>
#include <functional>
#include <future>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

// Several errors that came out of one piece of work.
class AggregateError : public std::runtime_error {
public:
    explicit AggregateError(std::vector<std::exception_ptr> errors)
        : std::runtime_error("One or more errors occurred."), errors(std::move(errors))
    {
    }

    std::vector<std::exception_ptr> errors;
};

// Takes work from any thread and runs it on the main thread, in order, once per frame.
class MainThreadDispatcher {
public:
    void Enqueue(std::function<void()> action);
    // Ready once the action has run on the main thread. Its error goes to whoever waits, not to the log.
    std::future<void> EnqueueAsync(std::function<void()> action);

    void EnqueueLog(std::string message);
    void EnqueueLogWarning(std::string message);
    void EnqueueLogError(std::string message);
    void EnqueueLogError(std::exception_ptr error, std::optional<std::string> message);

    static void LogException(const std::exception_ptr& error, const std::optional<std::string>& message);

    // Work that is queued meanwhile waits for the next frame.
    void RunQueued();

    // Called, on the thread that queues, each time work comes into an empty queue; none by default. It is
    // called under the queue's lock, so it must queue nothing itself.
    void SetOnWork(std::function<void()> onWork);

private:
    std::mutex mutex;
    std::vector<std::function<void()>> queue;
    std::function<void()> onWork;
};

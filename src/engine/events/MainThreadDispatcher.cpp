/*
 * Collects closures from any thread under one mutex and runs them as a batch when RunQueued is
 * called. EnqueueAsync and the logging methods all pass through Enqueue, so everything shares one
 * order. A queued exception is turned into text only when its turn comes, by LogException.
 */
#include "engine/events/MainThreadDispatcher.h"

#include "engine/log/Log.h"

#include <cxxabi.h>
#include <fmt/format.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>
#include <utility>

namespace {

// Errors carry no stack trace, so their type says where they came from.
std::string Describe(const std::exception& error)
{
    const char* symbol = typeid(error).name();
    // The demangled name is allocated with malloc, hence the free as deleter. It is null when
    // demangling fails, and then the raw symbol is shown.
    const std::unique_ptr<char, decltype(&std::free)> type(
        abi::__cxa_demangle(symbol, nullptr, nullptr, nullptr), &std::free);
    return fmt::format("{} \n {}", error.what(), type ? type.get() : symbol);
}

std::string DescribeEach(const AggregateError& aggregate)
{
    std::string lines;
    for (const std::exception_ptr& inner : aggregate.errors) {
        try {
            // AggregateError is itself a std::exception, so it must be caught first. Nested
            // aggregates are flattened into one line-by-line list.
            std::rethrow_exception(inner);
        } catch (const AggregateError& nested) {
            lines += DescribeEach(nested);
        } catch (const std::exception& error) {
            lines += Describe(error) + '\n';
        }
    }
    return lines;
}

} // namespace

void MainThreadDispatcher::Enqueue(std::function<void()> action)
{
    const std::scoped_lock lock(mutex);
    queue.push_back(std::move(action));
    // A size of one after the push means that the queue was empty: three actions queued between
    // two runs call onWork once.
    if (onWork && queue.size() == 1)
        onWork();
}

void MainThreadDispatcher::SetOnWork(std::function<void()> onWork)
{
    const std::scoped_lock lock(mutex);
    this->onWork = std::move(onWork);
}

std::future<void> MainThreadDispatcher::EnqueueAsync(std::function<void()> action)
{
    // A packaged_task can only be moved, while std::function needs something it can copy, so the
    // task is held by a shared pointer.
    auto task = std::make_shared<std::packaged_task<void()>>(std::move(action));
    std::future<void> done = task->get_future();
    Enqueue([task = std::move(task)] { (*task)(); });
    return done;
}

void MainThreadDispatcher::EnqueueLog(std::string message)
{
    Enqueue([message = std::move(message)] { Log::Info(message); });
}

void MainThreadDispatcher::EnqueueLogWarning(std::string message)
{
    Enqueue([message = std::move(message)] { Log::Warning(message); });
}

void MainThreadDispatcher::EnqueueLogError(std::string message)
{
    Enqueue([message = std::move(message)] { Log::Error(message); });
}

void MainThreadDispatcher::EnqueueLogError(std::exception_ptr error, std::optional<std::string> message)
{
    Enqueue([error = std::move(error), message = std::move(message)] { LogException(error, message); });
}

void MainThreadDispatcher::LogException(const std::exception_ptr& error,
                                        const std::optional<std::string>& message)
{
    // Rethrowing a null exception_ptr is undefined, so only the message, if there is one, is
    // logged.
    if (!error) {
        if (message)
            Log::Error(*message);
        return;
    }
    try {
        std::rethrow_exception(error);
    } catch (const AggregateError& aggregate) {
        Log::Error(message.value_or("") + DescribeEach(aggregate));
    } catch (const std::exception& plain) {
        Log::Error((message ? *message + ' ' : "") + Describe(plain));
    }
}

void MainThreadDispatcher::RunQueued()
{
    std::vector<std::function<void()>> actions;
    {
        // The lock covers the swap alone. The actions run without it, so they may call Enqueue
        // themselves, and the emptied queue lets the next one signal onWork again.
        const std::scoped_lock lock(mutex);
        actions.swap(queue);
    }
    for (const auto& action : actions)
        Log::Attempt(action);
}

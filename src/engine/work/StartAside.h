#pragma once

#include <future>
#include <system_error>
#include <type_traits>

// Starts a piece of work on a thread of its own or, where the system has no thread to give, leaves it to be
// done when its result is asked for, so that the work is done either way.
template <typename Work>
std::future<std::invoke_result_t<Work>> StartAside(Work work)
{
    try {
        return std::async(std::launch::async, work);
    } catch (const std::system_error&) {
        return std::async(std::launch::deferred, std::move(work));
    }
}

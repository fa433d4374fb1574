#pragma once

#include "engine/work/SideThreads.h"

#include <future>
#include <memory>
#include <type_traits>

// Starts a piece of work on one of the side threads or, where the system gave none, leaves it to be done when
// its result is asked for, so that the work is done either way. An exception that it throws comes with the
// result.
template <typename Work>
std::future<std::invoke_result_t<Work>> StartAside(Work work, SideThreads& threads = SideThreads::Shared())
{
    if (threads.Count() == 0)
        return std::async(std::launch::deferred, std::move(work));
    auto task = std::make_shared<std::packaged_task<std::invoke_result_t<Work>()>>(std::move(work));
    std::future result = task->get_future();
    threads.Post([task] { (*task)(); });
    return result;
}

/*
 * Checks the queue through which other threads hand work to the main thread. Enqueue only stores
 * an action; RunQueued runs what was waiting when it began. Errors are either logged as one entry
 * or, for awaited actions, passed on through a future.
 */
#include "engine/events/MainThreadDispatcher.h"

#include "engine/log/Log.h"
#include "engine/work/Worker.h"

#include <gtest/gtest.h>

TEST(MainThreadDispatcher, AWorkersResultsArriveInOrderAndNewWorkWaitsAFrame)
{
    const BackgroundWork background;
    MainThreadDispatcher dispatcher;
    std::string order;
    {
        // The worker's scope ends before the queue is run, and by then all three posts have been
        // carried out. The dispatcher and the string are declared outside because the posted work
        // refers to them.
        Worker worker(background);
        for (const char letter : {'a', 'b', 'c'})
            worker.Post([&, letter] { dispatcher.Enqueue([&, letter] { order += letter; }); });
    }
    EXPECT_TRUE(background.IsIdle());
    // The outer action runs in the first RunQueued and adds 'd', which must wait for the second.
    dispatcher.Enqueue([&] { dispatcher.Enqueue([&] { order += 'd'; }); });

    dispatcher.RunQueued();
    EXPECT_EQ(order, "abc");
    dispatcher.RunQueued();
    EXPECT_EQ(order, "abcd");
}

TEST(MainThreadDispatcher, NestedErrorsAreLoggedAsOneFlatEntry)
{
    const Log::Recorder log;
    const auto inner =
        std::make_exception_ptr(AggregateError({std::make_exception_ptr(std::logic_error("two"))}));
    const auto outer =
        std::make_exception_ptr(AggregateError({std::make_exception_ptr(std::range_error("one")), inner}));
    // No exception means no entry, so the single line below comes from the nested error.
    MainThreadDispatcher::LogException(nullptr, std::nullopt);
    MainThreadDispatcher::LogException(outer, "Failed.");

    // Written on one line, as the log writes every line.
    ASSERT_EQ(log.Lines().size(), 1U);
    EXPECT_EQ(log.Lines()[0].text, "Failed.one   std::range_error two   std::logic_error ");
}

TEST(MainThreadDispatcher, AnAwaitedActionHandsItsErrorToWhoeverWaits)
{
    const Log::Recorder log;
    MainThreadDispatcher dispatcher;
    bool ran = false;
    std::future<void> done = dispatcher.EnqueueAsync([&] { ran = true; });
    std::future<void> failed = dispatcher.EnqueueAsync([] { throw std::runtime_error("Lost."); });
    // The action runs only in RunQueued, so the future cannot be ready yet.
    EXPECT_EQ(done.wait_for(std::chrono::seconds(0)), std::future_status::timeout);

    dispatcher.RunQueued();
    EXPECT_TRUE(ran);
    EXPECT_NO_THROW(done.get());
    EXPECT_THROW(failed.get(), std::runtime_error);
    // The error went to the future, so it is not logged as well.
    EXPECT_TRUE(log.Lines().empty());
}

TEST(MainThreadDispatcher, ItSaysWhenWorkComesIntoAnEmptyQueueUntilItIsToldNoMore)
{
    MainThreadDispatcher dispatcher;
    int calls = 0;
    dispatcher.SetOnWork([&] { ++calls; });
    dispatcher.Enqueue([] {});
    dispatcher.Enqueue([] {});
    // Only the step from empty to filled is announced; the second action finds the queue already
    // filled.
    EXPECT_EQ(calls, 1);

    dispatcher.RunQueued();
    dispatcher.Enqueue([] {});
    EXPECT_EQ(calls, 2);

    dispatcher.RunQueued();
    dispatcher.SetOnWork({});
    dispatcher.Enqueue([] {});
    EXPECT_EQ(calls, 2);
}

/*
 * Steps coroutines by hand, frame by frame, to check waiting, nesting, errors and stopping. Each
 * routine appends to a shared trace, which shows how far it came.
 */
#include "engine/log/Log.h"
#include "engine/routines/RoutineRunner.h"

#include <gtest/gtest.h>

namespace {

class Routines : public testing::Test {
protected:
    // A frame lasts a quarter of a second, so Wait(1) outlasts three frames and is over within the
    // next five.
    void RunFrames(int count)
    {
        while (count-- > 0)
            runner.Step(++frame, 0.25f);
    }

    Routine Inner()
    {
        co_await Wait(1);
        trace += "waited ";
        trace += co_await answer;
        throw std::runtime_error("inner failure");
    }

    Routine Outer()
    {
        trace += "began ";
        co_await Inner();
        trace += "never";
    }

    Routine StopEverything()
    {
        // Waiting a frame lets both routines start first. Whichever then runs stops the other
        // before its step, and itself at its next wait, so "stopped " appears once.
        co_await NextFrame();
        runner.StopAll();
        trace += "stopped ";
        co_await NextFrame();
        trace += "never";
    }

    RoutineRunner runner;
    std::uint64_t frame = 0;
    Pending<std::string> answer;
    std::string trace;
};

TEST_F(Routines, NestedWaitsRunInOrderAndAnErrorEndsTheWholeRoutine)
{
    const Log::Recorder log;
    runner.Start(Outer(), frame);
    RunFrames(3);
    EXPECT_EQ(trace, "began ");
    RunFrames(5);
    EXPECT_EQ(trace, "began waited ");
    answer.Callback()("answered");
    RunFrames(2);
    EXPECT_EQ(trace, "began waited answered");
    EXPECT_TRUE(log.Contains("inner failure"));
    EXPECT_TRUE(runner.IsIdle());
}

TEST_F(Routines, ARoutineMayStopItselfAndTheOthers)
{
    runner.Start(StopEverything(), frame);
    runner.Start(StopEverything(), frame);
    RunFrames(3);
    EXPECT_EQ(trace, "stopped ");
}

} // namespace

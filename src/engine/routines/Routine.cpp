/*
 * Polls coroutines frame by frame: Advance asks the stored condition whether the wait is over and
 * only then resumes. An awaited routine is advanced from inside its outer routine's condition, so
 * one Step reaches the innermost wait.
 */
#include "engine/routines/Routine.h"

Routine::~Routine()
{
    if (handle)
        handle.destroy();
}

bool Routine::Step(float frameTime)
{
    Advance(frameTime);
    await_resume();
    return handle.done();
}

void Routine::Advance(float frameTime)
{
    Condition& resumeWhen = handle.promise().resumeWhen;
    if (handle.done() || (resumeWhen && !resumeWhen(frameTime)))
        return;
    // Cleared before resuming, because the next co_await stores its own condition during the
    // resume.
    resumeWhen = nullptr;
    handle.resume();
}

void Routine::await_suspend(Handle outer)
{
    outer.promise().resumeWhen = [this](float frameTime) {
        Advance(frameTime);
        return handle.done();
    };
}

void Routine::await_resume() const
{
    if (handle.promise().error)
        std::rethrow_exception(handle.promise().error);
}

Suspension NextFrame()
{
    return Suspension([](float) { return true; });
}

Suspension Wait(float seconds)
{
    return Suspension([left = double{seconds}](float frameTime) mutable { return (left -= frameTime) <= 0; });
}

Suspension WaitUntil(std::function<bool()> condition)
{
    return Suspension([condition = std::move(condition)](float) { return condition(); });
}

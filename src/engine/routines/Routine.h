#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

// Work that runs over several frames, written as a coroutine. It may await NextFrame(), Wait(), WaitUntil(),
// a Pending answer or another routine. Take arguments by value: a reference would not outlive the first wait.
class [[nodiscard]] Routine {
public:
    // Asked once a frame, with the frame time, whether the wait is over.
    using Condition = std::function<bool(float)>;

    struct promise_type {
        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        Condition resumeWhen;
        std::exception_ptr error;
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, {})) {}
    ~Routine();

    // Runs on to the next wait if the current one is over, and says whether the routine has ended.
    // Throws what the routine threw.
    bool Step(float frameTime);

    bool await_ready() { return Step(0); }
    void await_suspend(Handle outer);
    void await_resume() const;

private:
    explicit Routine(Handle handle) : handle(handle) {}

    void Advance(float frameTime);

    Handle handle;
};

// Always gives up at least the rest of the current frame.
class [[nodiscard]] Suspension {
public:
    explicit Suspension(Routine::Condition isOver) : isOver(std::move(isOver)) {}

    bool await_ready() const { return false; }
    void await_suspend(Routine::Handle routine) { routine.promise().resumeWhen = std::move(isOver); }
    void await_resume() const {}

private:
    Routine::Condition isOver;
};

Suspension NextFrame();
// Seconds of game time.
Suspension Wait(float seconds);
Suspension WaitUntil(std::function<bool()> condition);

// Lets a routine wait for a callback:
//     Pending<HttpResponse> response;
//     http.Send(request, response.Callback());
//     Use(co_await response);
template <class Value>
class Pending {
public:
    auto Callback() const
    {
        return [slot = slot](Value value) { slot->emplace(std::move(value)); };
    }

    bool await_ready() const { return slot->has_value(); }
    void await_suspend(Routine::Handle routine) const
    {
        routine.promise().resumeWhen = [slot = slot](float) { return slot->has_value(); };
    }
    Value await_resume() const { return std::move(**slot); }

private:
    std::shared_ptr<std::optional<Value>> slot = std::make_shared<std::optional<Value>>();
};

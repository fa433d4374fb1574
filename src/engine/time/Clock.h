#pragma once

#include "engine/time/Time.h"

// The game's only source of time: the calendar and the length of the current frame.
class Clock {
public:
    virtual ~Clock() = default;

    virtual DateTime UtcNow() const = 0;

    // Seconds that the current frame covers, with and without the time scale.
    float FrameTime() const { return frameTime * timeScale; }
    float UnscaledFrameTime() const { return frameTime; }

    float TimeScale() const { return timeScale; }
    void SetTimeScale(float scale) { timeScale = scale; }

    void BeginFrame(TimeSpan length) { frameTime = static_cast<float>(TotalSeconds(length)); }

private:
    float frameTime = 0;
    float timeScale = 1;
};

class SystemClock : public Clock {
public:
    DateTime UtcNow() const override
    {
        return UNIX_EPOCH + std::chrono::floor<TimeSpan>(std::chrono::system_clock::now().time_since_epoch());
    }
};

// A clock that moves only when told to.
class ManualClock : public Clock {
public:
    explicit ManualClock(DateTime start = FromDate(std::chrono::January / 1 / 2030)) : now(start) {}

    DateTime UtcNow() const override { return now; }
    void Advance(TimeSpan span) { now += span; }

private:
    DateTime now;
};

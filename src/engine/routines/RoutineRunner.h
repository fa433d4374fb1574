#pragma once

#include "engine/routines/Routine.h"

#include <cstdint>
#include <memory>
#include <vector>

// Names a started routine. The default value names none.
enum class RoutineId : std::uint64_t {};

// Owns one component's routines. A routine may start or stop any of them, itself included.
class RoutineRunner {
public:
    // Runs the routine up to its first wait; it goes on in a frame later than the given one.
    RoutineId Start(Routine routine, std::uint64_t frame);
    void Stop(RoutineId id);
    void StopAll();

    bool IsRunning(RoutineId id) const;
    bool IsIdle() const { return running.empty(); }

    void Step(std::uint64_t frame, float frameTime);

private:
    struct Entry {
        Routine routine;
        RoutineId id;
        std::uint64_t startFrame;
    };

    void Advance(Entry& entry, float frameTime);

    std::vector<std::shared_ptr<Entry>> running;
    std::uint64_t started = 0;
};

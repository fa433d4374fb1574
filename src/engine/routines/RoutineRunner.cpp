/*
 * Keeps started routines as shared entries and steps them once a frame. Start and Step both go
 * through Advance, which drops a routine once it has ended or thrown.
 */
#include "engine/routines/RoutineRunner.h"

#include "engine/log/Log.h"

#include <algorithm>

RoutineId RoutineRunner::Start(Routine routine, std::uint64_t frame)
{
    const auto entry = std::make_shared<Entry>(Entry{std::move(routine), RoutineId{++started}, frame});
    running.push_back(entry);
    Advance(*entry, 0);
    return entry->id;
}

void RoutineRunner::Stop(RoutineId id)
{
    std::erase_if(running, [id](const auto& entry) { return entry->id == id; });
}

void RoutineRunner::StopAll()
{
    running.clear();
}

bool RoutineRunner::IsRunning(RoutineId id) const
{
    return std::ranges::any_of(running, [id](const auto& entry) { return entry->id == id; });
}

void RoutineRunner::Step(std::uint64_t frame, float frameTime)
{
    // The copy keeps a routine that stops itself alive until it next waits.
    const auto due = running;
    // IsRunning is asked anew for each entry, since a routine earlier in this pass may have
    // stopped it.
    for (const auto& entry : due)
        if (entry->startFrame < frame && IsRunning(entry->id))
            Advance(*entry, frameTime);
}

void RoutineRunner::Advance(Entry& entry, float frameTime)
{
    // Stays true when Step throws, so a failed routine is removed too.
    bool ended = true;
    Log::Attempt([&] { ended = entry.routine.Step(frameTime); });
    if (ended)
        Stop(entry.id);
}

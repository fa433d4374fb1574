#pragma once

#include "engine/time/Time.h"
#include "services/analytics/OutgoingEvents.h"

#include <filesystem>

// Our own stand-in for an analytics service: one JSON line for each event. When the file is full it becomes
// "<name>.old", in place of the one before.
class AnalyticsJournal {
public:
    explicit AnalyticsJournal(std::filesystem::path file, std::uintmax_t maxBytes = 1 << 20)
        : file(std::move(file)), maxBytes(maxBytes)
    {
    }

    // An event that cannot be written is lost; the game must not suffer for it.
    void Write(const OutgoingEvent& event, DateTime time) const;

private:
    std::filesystem::path file;
    std::uintmax_t maxBytes;
};

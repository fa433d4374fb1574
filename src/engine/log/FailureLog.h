#pragma once

#include "engine/time/Time.h"

#include <map>
#include <string>
#include <string_view>

// Tells of requests that keep failing, as during an outage, in a few lines rather than one a failure: the
// first failure of a kind with its reason, then a count at growing intervals while the failures go on, and a
// last count when the request succeeds again. The moments are handed in.
class FailureLog {
public:
    static constexpr TimeSpan FIRST_SUMMARY = std::chrono::minutes(5);
    static constexpr TimeSpan LONGEST_SILENCE = std::chrono::hours(1);

    // The kind opens each of its lines, and is a sentence of its own: "Failed to save to cloud."
    void Failed(const std::string& kind, std::string_view reason, DateTime now);
    void Succeeded(const std::string& kind, DateTime now);

private:
    struct Outage {
        DateTime began;
        DateTime nextSummary;
        TimeSpan silence;
        long failures = 0;
    };

    std::map<std::string, Outage, std::less<>> outages;
};

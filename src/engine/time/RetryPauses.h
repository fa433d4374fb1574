#pragma once

#include <algorithm>
#include <chrono>

// The pauses between the tries of a request that keeps failing, as during an outage: each twice the one
// before, up to a longest, so that a long outage costs few requests and a short one is soon over.
class RetryPauses {
public:
    static constexpr std::chrono::seconds FIRST{5};
    static constexpr std::chrono::seconds LONGEST{300};

    // The pause before the next try.
    std::chrono::seconds Next()
    {
        const std::chrono::seconds pause = next;
        next = std::min(next * 2, LONGEST);
        return pause;
    }

private:
    std::chrono::seconds next = FIRST;
};

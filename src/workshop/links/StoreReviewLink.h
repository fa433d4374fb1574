#pragma once

#include <functional>

// The platform's own review prompt.
class StoreReviewLink {
public:
    virtual ~StoreReviewLink() = default;

    // Calls back when the prompt has ended, in whatever way.
    virtual void LaunchReview(std::function<void()> onFinished) { onFinished(); }
};

#pragma once

#include "engine/scene/Component.h"
#include "workshop/links/StoreReviewLink.h"

// What the rate-us button starts: a dialogue of our own, in the place of a platform's review prompt.
class GoogleReviewButton : public Component, public StoreReviewLink {
    Q_OBJECT
    QML_ELEMENT

    STATE(bool, isShown)

public:
    void LaunchReview(std::function<void()> finished) override
    {
        onFinished = std::move(finished);
        isShown = true;
    }

    // The game does not learn what was chosen.
    Q_INVOKABLE void Close()
    {
        isShown = false;
        if (const auto finished = std::exchange(onFinished, {}))
            finished();
    }

private:
    std::function<void()> onFinished;
};

#pragma once

// The switch between the workshop's own vehicle and an event's.
class EventTransitionLink {
public:
    virtual ~EventTransitionLink() = default;

    // An event's vehicle is shown, so EventLink has a current event.
    virtual bool InEvent() const { return false; }
};

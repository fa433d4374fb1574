#pragma once

#include <functional>

// The current event's share of the local save. The save asks only while there is a current event.
class EventStateLink {
public:
    virtual ~EventStateLink() = default;

    // Reads the state from the device and applies it. Calls back once, whatever came of it.
    virtual void LoadEventState(std::function<void()> onFinished) { onFinished(); }
    virtual void SaveEventState() {}
    // Puts the event, its vehicles and its currency back to how a new player finds them.
    virtual void ResetEventState() {}
};

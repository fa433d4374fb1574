#pragma once

#include "core/currency/Currency.h"

#include <functional>
#include <string>

// What the workshop knows of a timed event.
struct TimedEvent {
    // Only then is its currency produced, and earned while away.
    bool IsRunning() const { return IsStarted && !IsFinished; }

    std::string EventId;
    // Under which the CurrencyController holds its currency.
    std::string CurrencyName;
    DateTime StartTime;
    // By the player.
    bool IsStarted = false;
    // Its end prizes were collected.
    bool IsFinished = false;
};

// The timed event that this run has, if any.
class EventLink {
public:
    virtual ~EventLink() = default;

    // Null when there is none.
    virtual const TimedEvent* Current() const { return nullptr; }
    virtual CurrencyPictures EventCurrencyPictures() const { return {}; }

    // The steps of start-up, in their order. The first comes before the main scene exists, and builds the
    // event's vehicles; the others come after the save is loaded.
    virtual void LoadEvent(std::function<void()> onLoaded) { onLoaded(); }
    virtual void LoadTokens(std::function<void()> onLoaded) { onLoaded(); }
    virtual void InitEventUI() {}
};

#pragma once

#include "engine/scene/Scene.h"
#include "liveops/events/EventData.h"

struct PublishedEvent;

// Owns the event of this run: the current one, or else the last one if it ended and was never wound up. It
// does not watch the clock; an event that runs out is ended at the next start.
class EventManager : public Component, public EventLink, public Single<EventManager> {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr char PREV_EVENT_ID[] = "event_id";
    static constexpr char PREV_EVENT_END_DATE[] = "event_end_date";
    static constexpr char PREV_EVENT_CLEANED[] = "event_cleared";

    // Null when there is none.
    EventData* CurrentEvent() { return currentEvent ? &*currentEvent : nullptr; }
    bool EventAvailable() const { return currentEvent.has_value(); }
    // Only while there is an event and the main scene stands.
    Currency& EventCurrency() const;

    // Loads the event and its pictures, and raises OnInitialized whatever comes of it.
    void Init();
    // Deletes the pictures and the saved progress, once the last event's time is over.
    static void CleanupPreviousEvent();

    const TimedEvent* Current() const override { return currentEvent ? &*currentEvent : nullptr; }
    CurrencyPictures EventCurrencyPictures() const override;
    void LoadEvent(std::function<void()> onLoaded) override;
    void LoadTokens(std::function<void()> onLoaded) override;
    void InitEventUI() override;

    // With null when there is no event.
    GenericGameEvent<EventData*> OnInitialized;
    // One of these two ends start-up, when the saved progress and the tokens are there.
    GenericGameEvent<EventData*> OnEventReady;
    GenericGameEvent<EventData*> OnEventEnded;

private:
    void EventDataReceived(const std::optional<PublishedEvent>& event);
    void LoadPreviousEvent();
    void ConvertDataAndDownloadImages(const PublishedEvent& event);
    void DownloadImages(const std::vector<std::pair<std::string, Picture*>>& images);
    void CheckIfAllImagesReceived();

    std::optional<EventData> currentEvent;
    bool hasEnded = false;
    int awaitedImages = 0;
};

#pragma once

#include "engine/scene/Scene.h"
#include "liveops/events/EventData.h"

// What the intro, the event's button and the progress window share: start-up gives each the event, and each
// shows how long it still runs.
class EventWindow : public Component {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Use one of its kinds.")

    STATE(QString, titleText)
    STATE(QString, headerImage)
    STATE(QString, timeLeftText)
    // In seconds.
    STATE(double, timeLeft)
    STATE(double, duration)

public:
    virtual void Init(EventData* data);

protected:
    // The tutorial is finished, and the tenth part of a workshop vehicle is begun.
    static bool IsPlayerReady();

    void OnCreate() override;
    void UpdateTimeLeft();

    EventData* eventData = nullptr;

private:
    Memo<std::chrono::seconds> shownTimeLeft;
};

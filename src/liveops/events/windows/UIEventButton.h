#pragma once

#include "liveops/events/windows/EventWindow.h"

// The way to the progress window, for as long as the event runs and has a prize to give.
class UIEventButton : public EventWindow {
    Q_OBJECT
    QML_ELEMENT

    STATE(bool, isShown)
    STATE(QString, eventButtonIcon)

public:
    void Init(EventData* data) override;
    void Deinit() { eventData = nullptr; }

private:
    void OnFrame() override;
};

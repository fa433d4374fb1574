#pragma once

#include "liveops/events/windows/UIEventProgressWindow.h"
#include "liveops/events/windows/UITokenInfo.h"

// Introduces the event as soon as the player is ready for it. The only way out is to start the event.
class UIEventBeginWindow : public EventWindow {
    Q_OBJECT
    QML_ELEMENT

    SCENE_DATA(UITokenInfo*, tokenInfo)
    SCENE_DATA(UIEventProgressWindow*, eventProgressWindow)

    STATE(bool, isOpen)
    STATE(QString, coverArtImage)
    STATE(QString, messageTitle)
    STATE(QString, messageBody)

public:
    void Init(EventData* data) override;
    Q_INVOKABLE void OnStartEventButtonClick();
    void Close();

private:
    void OnFrame() override { CheckEventStart(); }
    void CheckEventStart();
};

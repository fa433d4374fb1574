#pragma once

#include "liveops/events/prizes/UIProgressPrizes.h"

// Pays the prizes of the fully built vehicles that the player has not claimed.
class UIEventFinishedWindow : public Component {
    Q_OBJECT
    QML_ELEMENT

    SCENE_DATA(UIProgressPrizesUnlocked*, prizes)

    STATE(bool, isOpen)
    STATE(QString, titleText)
    STATE(QString, headerImage)
    STATE(QString, coverImage)

public:
    // With nothing owed it stays closed, and reports the prizes as collected at once.
    void Open(EventData& data);
    // Without paying.
    void Close();

    GenericGameEvent<EventData*> OnPrizesCollected;

private:
    void OnCreate() override { Listen(prizes->OnPrizeCollected, &UIEventFinishedWindow::OnPrizeCollected); }
    void OnPrizeCollected();

    EventData* eventData = nullptr;
    EventPrize owed;
};

#pragma once

#include "liveops/events/windows/EventWindow.h"

#include <QQmlComponent>

// The event's steps, a row each.
class UIEventProgressWindow : public EventWindow {
    Q_OBJECT
    QML_ELEMENT

    SCENE_DATA(QQmlComponent*, progressStepPrefab)
    SCENE_DATA(QQuickItem*, progressStepsRoot)

    STATE(bool, isOpen)
    STATE(QString, descriptionText)
    STATE(bool, areAllPrizesCollected)
    // Points to the first step's prize while it waits; looked at only when a prize has been claimed.
    STATE(bool, isCollectRewardsTooltipShown)

public:
    void Init(EventData* data) override;
    Q_INVOKABLE void Open();
    Q_INVOKABLE void Close() { isOpen = false; }

    GenericGameEvent<EventData*> OnPrizeCollect;

private:
    void OnFrame() override;
    void MakeSteps();
    void OnStepPrizeCollected();

    // Whether the event's steps have no rows yet.
    bool areStepsWaiting = false;
};

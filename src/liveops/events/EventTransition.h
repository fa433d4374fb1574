#pragma once

#include "liveops/events/windows/UIEventFinishedWindow.h"
#include "liveops/events/windows/UIEventProgressWindow.h"
#include "vehicles/look/VehicleMaterialController.h"
#include "workshop/links/EventTransitionLink.h"

// Switches the workshop between the player's own vehicle and one of the event's, and runs the event's end.
class EventTransition : public Component, public EventTransitionLink, public Single<EventTransition> {
    Q_OBJECT
    QML_ELEMENT

    SCENE_DATA(UIEventFinishedWindow*, eventFinishedWindow)
    SCENE_DATA(UIEventProgressWindow*, eventProgressWindow)

    STATE(bool, isInEvent)
    STATE(bool, isCollectRewardsTooltipShown)

public:
    bool InEvent() const override { return isInEvent; }
    // Null in the workshop.
    const VehicleModel* OpenedVehicle() const { return eventVehicle; }

    void TransitionToEvent(VehicleModel& vehicle, EventData& data);
    Q_INVOKABLE void TransitionToWorkshop();
    // Nothing more is owed or produced.
    static void FinishEvent(EventData& data);

private:
    void OnCreate() override;

    void OnEventVehicleCreated(VehicleMaterialController& vehicle);
    void OnWorkshopVehicleCreated(VehicleMaterialController& vehicle);
    void SetEventVehicle(VehicleModel* vehicle);
    void CheckShowCollectRewardsTooltip();

    void OnEventVehiclePartComplete();
    void OnStepPrizeCollected(EventData* data);
    void OnEventEnded(EventData* data);
    void OnEndPrizesCollected(EventData* data);
    void OnStateReset();

    VehicleModel* eventVehicle = nullptr;
    VehicleModel* workshopVehicle = nullptr;
    EventData* eventData = nullptr;
    // Of the listeners on the shown event vehicle's parts.
    Lifetime visit;
    bool hasEventEnded = false;
};

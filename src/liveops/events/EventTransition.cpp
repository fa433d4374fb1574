/*
 * Switches the shown vehicle between workshop and event, and closes the event when its prizes are
 * collected. Both switches only start a change through VehicleDownloader; eventVehicle, the look
 * of the scene and the UI follow in the callback, so until then they still describe the vehicle
 * being left. The end is reached by collecting the last step's prize, or through the finished
 * window, which opens when all event vehicles are finished or when the event's time has run out.
 */
#include "liveops/events/EventTransition.h"

#include "core/analytics/AnalyticsEvents.h"
#include "engine/Engine.h"
#include "engine/loading/UILoadingPanel.h"
#include "liveops/events/EventManager.h"
#include "liveops/events/state/EventStateKeeper.h"
#include "liveops/events/vehicles/EventVehicleModelsManager.h"
#include "vehicles/loading/VehicleDownloader.h"
#include "vehicles/look/ProgressController.h"
#include "vehicles/models/VehicleModelsManager.h"
#include "workshop/economy/CurrencyController.h"
#include "workshop/environment/SceneEnvironment.h"
#include "workshop/save/SaveData.h"
#include "workshop/screen/MainUI.h"

namespace {

EventVehicleModelsManager& EventVehicles()
{
    return *EventVehicleModelsManager::Instance();
}

void EnableSceneEffect(const EventSceneVariables& look)
{
    SceneEnvironment& environment = *SceneEnvironment::Instance();
    environment.SetSkyColor(look.SkyColor);
    environment.SetGroundColor(look.GroundColor);
    environment.EnableParticleSystem(look.EffectType, {look.EffectColor, look.EffectSpeed, look.EffectSize});
}

void DisableSceneEffect()
{
    SceneEnvironment::Instance()->ClearColorSettings();
    SceneEnvironment::Instance()->DisableParticleSystems();
}

void HideLoading()
{
    // There may be no panel, in which case there is nothing to hide.
    if (UILoadingPanel* loading = UILoadingPanel::Instance()) {
        loading->SetProgress(1, false);
        loading->HideAllLoadingAfterDelay();
    }
}

} // namespace

void EventTransition::OnCreate()
{
    Listen(EventManager::Instance()->OnEventEnded, &EventTransition::OnEventEnded);
    Listen(EventStateKeeper::Instance()->OnReset, &EventTransition::OnStateReset);
    Listen(eventProgressWindow->OnPrizeCollect, &EventTransition::OnStepPrizeCollected);
    Listen(eventFinishedWindow->OnPrizesCollected, &EventTransition::OnEndPrizesCollected);
}

void EventTransition::TransitionToEvent(VehicleModel& vehicle, EventData& data)
{
    // Leaves the listeners of the present visit alone, as the vehicle stays.
    if (&vehicle == eventVehicle)
        return;
    eventData = &data;
    // Remembered just when coming from the workshop. Going from there to one event vehicle and on
    // to a second keeps the workshop's own, not the first event vehicle, as the one to return to.
    if (const VehicleMaterialController* shown = ProgressController::Vehicle(); shown && !eventVehicle)
        workshopVehicle = shown->Model();
    // Covers an event opened before any vehicle has been shown, so that TransitionToWorkshop has
    // somewhere to go.
    if (!workshopVehicle)
        workshopVehicle = &VehicleModelsManager::Instance()->VehicleModels().At(VehicleType::PANZER1);
    // Drops the listeners on the parts of the vehicle being left; without this, coming back to it
    // would add a second set.
    visit.Renew();
    VehicleDownloader::Instance()->ChangeVehicle(vehicle, Callback(&EventTransition::OnEventVehicleCreated));
}

void EventTransition::OnEventVehicleCreated(VehicleMaterialController& vehicle)
{
    // Has to come first, since the listeners and the analytics below read eventVehicle.
    SetEventVehicle(vehicle.Model());
    MainUI::Instance()->GenerateUI(vehicle, EventManager::Instance()->EventCurrency());
    HideLoading();

    // In the next frame, since the purchase that finishes a part goes on to use the vehicle.
    const auto onPartComplete = visit.Guard([this] { OnEventVehiclePartComplete(); });
    for (VehiclePartModel& part : eventVehicle->Parts)
        part.OnPartFinished.Listen(visit,
                                   [onPartComplete] { Engine::Get().dispatcher.Enqueue(onPartComplete); });

    if (!EventVehicles().IsAnyBegun())
        AnalyticsEvents::event_start.Raise(eventData->EventId);
    if (!EventVehicleModelsManager::IsBegun(*eventVehicle))
        AnalyticsEvents::event_tank_unlocked.Raise(eventData->EventId, eventVehicle->GameDesign.Name);
}

void EventTransition::TransitionToWorkshop()
{
    // Lets the end of the event and a reset call this without asking where the player is. Past
    // this check workshopVehicle is set, because TransitionToEvent fills it before eventVehicle
    // can be.
    if (!eventVehicle)
        return;
    visit.Renew();
    VehicleDownloader::Instance()->ChangeVehicle(*workshopVehicle,
                                                 Callback(&EventTransition::OnWorkshopVehicleCreated));
}

void EventTransition::OnWorkshopVehicleCreated(VehicleMaterialController& vehicle)
{
    SetEventVehicle(nullptr);
    MainUI::Instance()->GenerateUI(vehicle, CurrencyController::Instance()->Cash());
    HideLoading();
    // eventData outlasts the visit, so it can still be read after eventVehicle has been cleared.
    if (EventVehicles().AreAllFinished())
        AnalyticsEvents::event_finish.Raise(eventData->EventId);
}

void EventTransition::SetEventVehicle(VehicleModel* vehicle)
{
    // The one place that changes eventVehicle, so that the flags, the scene's look and the tooltip
    // stay in step with it. Null means the workshop; for a vehicle, eventData must already be set.
    eventVehicle = vehicle;
    isInEvent = vehicle != nullptr;
    MainUI::Instance()->isEventShown = *isInEvent;
    if (vehicle)
        EnableSceneEffect(eventData->Scene);
    else
        DisableSceneEffect();
    CheckShowCollectRewardsTooltip();
}

void EventTransition::CheckShowCollectRewardsTooltip()
{
    // The test of eventVehicle must stay first: before the first visit eventData is null. The
    // tooltip belongs to the first step alone, while its vehicle is shown and its prize is owed.
    isCollectRewardsTooltipShown =
        eventVehicle && eventVehicle->VehicleType == eventData->ProgressSteps.front().ActualTankType &&
        EventVehicles().IsPrizeOwed(eventData->ProgressSteps.front());
}

void EventTransition::OnEventVehiclePartComplete()
{
    CheckShowCollectRewardsTooltip();
    if (!EventVehicles().AreAllFinished())
        return;
    // The window opens while the workshop vehicle may still be loading.
    TransitionToWorkshop();
    eventFinishedWindow->Open(*eventData);
}

void EventTransition::OnStepPrizeCollected(EventData* data)
{
    CheckShowCollectRewardsTooltip();
    if (data->AreAllPrizesCollected())
        FinishEvent(*data);
}

void EventTransition::OnEventEnded(EventData* data)
{
    // Tells OnEndPrizesCollected that time is up. The same window also opens when the vehicles are
    // finished early, and then the event's files must stay.
    hasEventEnded = true;
    TransitionToWorkshop();
    eventFinishedWindow->Open(*data);
}

void EventTransition::OnEndPrizesCollected(EventData* data)
{
    FinishEvent(*data);
    // Follows FinishEvent so that the save holds its marks, and precedes the cleanup, which
    // deletes saved progress.
    SaveData::Instance()->Save();
    if (hasEventEnded)
        EventManager::CleanupPreviousEvent();
}

void EventTransition::FinishEvent(EventData& data)
{
    // Marks every step, even those the player did not reach. Nothing is handed out here, so prizes
    // have to be granted before this is called.
    for (EventProgress& step : data.ProgressSteps)
        step.Prize.IsCollected = true;
    CurrencyController::Instance()->currencyProducer->StopCurrencyProduction(
        EventManager::Instance()->EventCurrency());
    data.IsFinished = true;
}

void EventTransition::OnStateReset()
{
    // Must run before eventVehicle is cleared, or it would return at once and leave the event
    // vehicle on show. The clearing then does not wait for the workshop vehicle to load;
    // OnWorkshopVehicleCreated merely repeats it.
    TransitionToWorkshop();
    SetEventVehicle(nullptr);
    eventProgressWindow->Close();
    eventFinishedWindow->Close();
}

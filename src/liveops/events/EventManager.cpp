/*
 * Finds the event for this run, turns its documents into the EventData in currentEvent and fills
 * in its pictures. Init asks the database for the current event; if there is none, the last one is
 * tried from the device's copies, by the id kept in the settings. Either way the event goes
 * through ConvertDataAndDownloadImages, and OnInitialized is raised once the last picture has been
 * answered for. With no event to show it is raised at once with null. InitEventUI comes after
 * that, and hasEnded decides which of its two events is raised.
 */
#include "liveops/events/EventManager.h"

#include "core/numbers/SecondsEpochConverter.h"
#include "engine/Engine.h"
#include "liveops/events/EventDatabase.h"
#include "liveops/events/EventTokenManager.h"
#include "liveops/events/vehicles/EventVehicleModelsManager.h"
#include "workshop/economy/CurrencyController.h"

namespace {

// What stands in for a picture that an event lacks or that cannot be had.
EventGraphics DefaultEventGraphics()
{
    // Fields not named here, such as CurrencyIcon and OfflineTimeIcon, start out empty.
    return {.BoostButton = "boost",
            .TimewarpButton = "time-warp",
            .Timewarp = "time-warp",
            .Boost2 = "boost-x2",
            .Boost4 = "boost-x4",
            .Boost6 = "boost-x6",
            .Boost8 = "boost-x8",
            .Boost10 = "boost-x10"};
}

bool PreviousEventCleaned()
{
    // The default of 1 makes a device that has never stored an event count as cleaned, so no
    // previous event is looked for there.
    return Engine::Get().store.GetInt(EventManager::PREV_EVENT_CLEANED, 1) == 1;
}

} // namespace

Currency& EventManager::EventCurrency() const
{
    // Without an event, value() throws std::bad_optional_access.
    return *CurrencyController::Instance()->GetCurrency(currentEvent.value().CurrencyName);
}

CurrencyPictures EventManager::EventCurrencyPictures() const
{
    const EventGraphics& graphics = currentEvent.value().Graphics;
    // CurrencyIcon has no entry in DefaultEventGraphics, so its fallback is chosen here.
    return {.icon = graphics.CurrencyIcon.empty() ? "event" : graphics.CurrencyIcon,
            .offlineTimeIcon = graphics.OfflineTimeIcon,
            .boostButtonIcon = graphics.BoostButton,
            .timewarpButtonIcon = graphics.TimewarpButton,
            .offlineProductionIcon = graphics.OfflineProductionIcon,
            .boostIcons = {{2, graphics.Boost2},
                           {4, graphics.Boost4},
                           {6, graphics.Boost6},
                           {8, graphics.Boost8},
                           {10, graphics.Boost10}}};
}

void EventManager::LoadEvent(std::function<void()> onLoaded)
{
    // Listens before Init, so that a result is caught however soon it comes. The vehicle models
    // are set up before onLoaded, which may go on to use them.
    ListenOnce(OnInitialized, [onLoaded = std::move(onLoaded)](const EventData* event) {
        if (event)
            EventVehicleModelsManager::Instance()->Init(*event);
        onLoaded();
    });
    Init();
}

void EventManager::LoadTokens(std::function<void()> onLoaded)
{
    EventTokenManager* tokens = EventTokenManager::Instance();
    ListenOnce(tokens->OnInitialized, std::move(onLoaded));
    tokens->Init();
}

void EventManager::InitEventUI()
{
    (hasEnded ? OnEventEnded : OnEventReady).Raise(CurrentEvent());
}

void EventManager::Init()
{
    EventDatabase::Instance()->LoadCurrentEvent(Callback(&EventManager::EventDataReceived));
}

void EventManager::EventDataReceived(const std::optional<PublishedEvent>& event)
{
    if (!event)
        return LoadPreviousEvent();
    SettingsStore& store = Engine::Get().store;
    // Stored before any picture is asked for, so that a later run can find this event even if this
    // one stops halfway.
    store.SetString(PREV_EVENT_ID, event->data.Id);
    store.SetFloat(PREV_EVENT_END_DATE,
                   static_cast<float>(SecondsEpochConverter::TimeToEpochSeconds(event->dates.EndTime)));
    // From here on the event has something to wind up, and LoadPreviousEvent will look for it
    // until CleanupPreviousEvent sets this back to 1.
    store.SetInt(PREV_EVENT_CLEANED, 0);
    ConvertDataAndDownloadImages(*event);
}

void EventManager::LoadPreviousEvent()
{
    const std::optional<PublishedEvent> event =
        PreviousEventCleaned()
            ? std::nullopt
            : EventDatabase::LoadPreviousEvent(Engine::Get().store.GetString(PREV_EVENT_ID));
    // An event that could not be loaded, or that a wrong clock puts in the future, is not over for that.
    hasEnded = event && Now() >= event->dates.EndTime;
    if (hasEnded)
        ConvertDataAndDownloadImages(*event);
    else
        OnInitialized.Raise(nullptr);
}

void EventManager::ConvertDataAndDownloadImages(const PublishedEvent& event)
{
    const EventDataModel& model = event.data;
    // The list below holds pointers into this object until the last picture is in, so neither
    // currentEvent nor its ProgressSteps may be replaced or resized before then.
    EventData& data = currentEvent.emplace(model.ToData(event.dates));
    // Has to come before the downloads, since it overwrites the whole of Graphics. Each picture
    // received then replaces its own default.
    data.Graphics = DefaultEventGraphics();

    std::vector<std::pair<std::string, Picture*>> images;
    for (const EventPictureKey& entry : EVENT_PICTURE_KEYS)
        images.emplace_back(model.GraphicsUrls.*entry.picture, &(data.Graphics.*entry.picture));
    images.emplace_back(model.Offer.IconUrl, &data.Offer.Icon);
    images.emplace_back(model.Offer.BackgroundUrl, &data.Offer.Background);
    // Steps are matched by index, which needs ToData to give at least as many steps as the model
    // has.
    for (std::size_t step = 0; step < model.ProgressSteps.size(); ++step)
        images.emplace_back(model.ProgressSteps[step].TankIconUrl, &data.ProgressSteps[step].TankIcon);
    images.emplace_back(model.TankCamoUrl, &data.TankCamouflage);
    DownloadImages(images);
}

void EventManager::DownloadImages(const std::vector<std::pair<std::string, Picture*>>& images)
{
    // One more until all are asked for, since those on the device arrive at once.
    awaitedImages = static_cast<int>(images.size()) + 1;
    std::vector<std::pair<std::string, std::function<void(Picture)>>> requests;
    for (const auto& [url, target] : images)
        requests.emplace_back(url, Callback([this, picture = target](const Picture& received) {
                                  // An empty picture leaves the default in place but is still
                                  // counted, or OnInitialized would not be raised.
                                  if (!received.empty())
                                      *picture = received;
                                  CheckIfAllImagesReceived();
                              }));
    EventDatabase::Instance()->GetRemoteTextures(std::move(requests));
    CheckIfAllImagesReceived();
}

void EventManager::CheckIfAllImagesReceived()
{
    // With 3 pictures the count starts at 4. If all 3 arrive during the request it falls to 1, and
    // the closing call in DownloadImages brings it to 0; if they come later, the last of them
    // does.
    if (--awaitedImages == 0)
        OnInitialized.Raise(CurrentEvent());
}

void EventManager::CleanupPreviousEvent()
{
    SettingsStore& store = Engine::Get().store;
    if (PreviousEventCleaned() ||
        SecondsEpochConverter::TimeToEpochSeconds(Now()) < store.GetFloat(PREV_EVENT_END_DATE))
        return;
    // The flag goes first: if the run stops before the deletions are through, the next one takes
    // the event as wound up instead of opening it again without its progress.
    store.SetInt(PREV_EVENT_CLEANED, 1);
    store.Flush();
    EventDatabase::ClearTextureCache();
    EventDatabase::Instance()->ClearSaveCache();
}

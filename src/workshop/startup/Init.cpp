/*
 * Takes the game from launch to a playable workshop through a chain of callbacks: content
 * document, first vehicle, event, game scene, sign-in, save and event tokens. A failure in either
 * of the first two offers a retry of that step, while a scene that fails to compile ends the
 * chain. Currencies are set up before the save is loaded, and the panels are filled after it. The
 * engine's startPatience is begun at launch, after a watched download and at each retry, and is
 * ended by the last step.
 */
#include "workshop/startup/Init.h"

#include "core/analytics/AnalyticsEvents.h"
#include "engine/Engine.h"
#include "vehicles/asset/VehicleAsset.h"
#include "vehicles/design/GameDesign.h"
#include "vehicles/models/VehicleModelsManager.h"
#include "workshop/choice/UIVehicleSelect.h"
#include "workshop/economy/CurrencyController.h"
#include "workshop/links/AnalyticsLinks.h"
#include "workshop/links/DeepLinkReceiver.h"
#include "workshop/links/EventLink.h"
#include "workshop/links/SignInLink.h"
#include "workshop/links/SurveyLink.h"
#include "workshop/save/SaveData.h"
#include "workshop/save/SavedState.h"

#include <QCoreApplication>

namespace {

// The start goes on to the event and the game scene only when this prefab has nothing left to
// download.
constexpr char FIRST_TANK[] = "PanzerI";

// Null without a current event.
Currency* EventCurrency()
{
    const TimedEvent* event = Scene::Use<EventLink>().Current();
    return event ? CurrencyController::Instance()->GetCurrency(event->CurrencyName) : nullptr;
}

// Registers the currency under the event's CurrencyName, the same name by which EventCurrency
// looks it up later. Without a current event nothing is added.
void InitEventCurrency()
{
    const EventLink& events = Scene::Use<EventLink>();
    if (!events.Current())
        return;
    auto currency = CurrencyController::CreateConstructionCurrency();
    currency->SetPictures(events.EventCurrencyPictures());
    CurrencyController::Instance()->AddCurrency(events.Current()->CurrencyName, std::move(currency));
}

// Only now that the save is loaded, so that the vehicle and its shops are built from the player's progress.
void EnableVehiclePanel()
{
    if (UIVehicleSelect* panel = UIVehicleSelect::Instance())
        panel->ShowFirstVehicle();
}

void FillCampaignTeamSlots()
{
    CampaignTeam& team = SavedState::Instance()->team;
    // A team that came with the save is left as it is; only an empty one is filled.
    if (!team.FilledSpots().empty())
        return;
    // Vehicles enter in the order of the models. With eleven open ones, the first nine fill the
    // grid and AddToTeam returns false for the other two.
    for (const VehicleModel& vehicle : VehicleModelsManager::Instance()->VehicleModels())
        if (vehicle.IsOpen)
            team.AddToTeam(vehicle.VehicleType);
}

void AddTimeOffline()
{
    const std::optional<DateTime> lastSave = SaveData::Instance()->LastTimeOffline();
    // Without an earlier save there is no absence to pay for.
    if (!lastSave)
        return;
    CurrencyController::Instance()->Cash().AddTimeOffline(*lastSave);
    // The event's currency earns nothing for the time before the event. With a last save on Monday
    // and a start on Wednesday, the count begins on Wednesday.
    if (Currency* currency = EventCurrency())
        currency->AddTimeOffline(std::max(*lastSave, Scene::Use<EventLink>().Current()->StartTime));
}

} // namespace

std::string Init::VersionText()
{
    return fmt::format("{}.{}", QCoreApplication::applicationVersion().toStdString(), JSON_VERSION);
}

std::vector<Currency*> Init::GetConstructionCurrencies()
{
    std::vector<Currency*> currencies{&CurrencyController::Instance()->Cash()};
    // An event can be current without running, so its currency is listed only after both checks.
    if (Currency* currency = EventCurrency(); currency && Scene::Use<EventLink>().Current()->IsRunning())
        currencies.push_back(currency);
    return currencies;
}

void Init::OnCreate()
{
    Engine::Get().startPatience.Begin();
    InitAnalytics();
    EnsureConstructionJsonDownloaded();
    CompileGameScene();
    // The prices are worked out on first use, which so overlaps with the opening of the window.
    Engine::Get().worker.Post([] { GameDesign::VEHICLES_BY_TYPE(); });
}

void Init::InitAnalytics()
{
    Log::Attempt([] {
        Scene::Use<AnalyticsSenderLink>().InitAnalytics();
        Scene::Use<AttributionSenderLink>().InitAnalytics();
    });
    AnalyticsEvents::version.Raise(VersionText());
}

void Init::EnsureConstructionJsonDownloaded()
{
    ShowContentLoading();
    jsonDownloader->Download(JSON_VERSION, Callback(&Init::EnsureFirstTankDownloaded),
                             Callback(&Init::OnConstructionJsonDownloadError));
}

void Init::OnConstructionJsonDownloadError()
{
    OfferRetry("Game data unavailable. Please ensure the game is up to date and that you have a stable "
               "internet connection.",
               &Init::EnsureConstructionJsonDownloaded);
}

void Init::EnsureFirstTankDownloaded()
{
    ShowContentLoading();
    // Asks for the size first, since the answer decides whether there is anything to download.
    downloadManager->GetPrefabRequiredDownloadSize(
        FIRST_TANK, Callback(&Init::OnFirstTankDownloadSizeResult),
        Callback([this](const std::string&) { OnFirstTankDownloadError(); }));
}

void Init::OnFirstTankDownloadSizeResult(const std::string& prefabPath, std::int64_t size)
{
    // Zero means that the vehicle is already here, so the chain goes on without a download event
    // or a progress bar.
    if (size == 0)
        return OnFirstTankDownloaded();
    AnalyticsEvents::download_start_vehicle.Raise(prefabPath);
    downloadManager->DownloadAsync<VehicleAsset>(
        prefabPath, Callback([this](const auto&) {
            // The player has watched it come, as long as the line took: what the start asks next has its own
            // limit.
            Engine::Get().startPatience.Begin();
            OnFirstTankDownloaded();
        }),
        Callback([this](float progress) { loading->SetProgress(progress, true); }),
        Callback([this](const std::string&) { OnFirstTankDownloadError(); }));
}

void Init::OnFirstTankDownloadError()
{
    OfferRetry("Content update failed. Make sure you stay connected to the internet. Press OK to try again.",
               &Init::EnsureFirstTankDownloaded);
}

void Init::OnFirstTankDownloaded()
{
    // The event has to be known before the game scene starts, because OnGameSceneFirstLoad reads
    // it to create the event's currency.
    Scene::Use<EventLink>().LoadEvent(Callback(&Init::LoadGameScene));
}

void Init::LoadGameScene()
{
    loading->HideContentLoading();
    loading->SetProgress(0, false);
    loading->ShowGeneralLoading();
    StartRoutine(GameSceneLoadRoutine());
}

Routine Init::GameSceneLoadRoutine()
{
    // The compilation began in OnCreate and may have ended during the downloads, in which case the
    // loop is skipped. Otherwise it looks once a frame and leaves the window free to draw.
    while (gameSceneFile->isLoading()) {
        loading->SetProgress(static_cast<float>(gameSceneFile->progress()), true);
        co_await NextFrame();
    }
    // A retry would read the same broken scene, so the popup's only way on is to quit, and the
    // rest of the chain never runs.
    if (gameSceneFile->isError()) {
        qCritical().noquote() << gameSceneFile->errorString().trimmed();
        popup->Show("The game is damaged. Please install it again.", QCoreApplication::quit);
        co_return;
    }
    loading->SetProgress(1, true);
    Scene::Instantiate(&*gameSceneFile, this);
    OnGameSceneFirstLoad();
}

void Init::OnGameSceneFirstLoad()
{
    // The default currencies are reset before the event's is added, and both happen before the
    // sign-in leads on to loading the save.
    CurrencyController::Instance()->ResetDefaultCurrencies();
    InitEventCurrency();
    Scene::Use<SignInLink>().Init(Callback(&Init::OnAuthInitialized));
}

void Init::OnAuthInitialized()
{
    Log::Info("Auth initialized.");
    SaveData::Instance()->TryLoadPrefs(Callback(&Init::OnLocalSaveLoaded));
}

void Init::OnLocalSaveLoaded()
{
    // Before the wait for the tokens: a save made meanwhile must not move its time on with the absence
    // unpaid.
    AddTimeOffline();
    Scene::Use<EventLink>().LoadTokens(Callback(&Init::OnTokenManagerInitialized));
}

void Init::OnTokenManagerInitialized()
{
    EnableVehiclePanel();
    FillCampaignTeamSlots();
    OnInitWindows.Raise();
    Scene::Use<SurveyLink>().Init();
    Scene::Use<DeepLinkReceiver>().Init();
    if (EventLink& events = Scene::Use<EventLink>(); events.Current())
        events.InitEventUI();
    // Set between the two events: handlers of OnInitWindows still see IsFinished() as false, those
    // of OnOfflineEarningsDue see it as true.
    isFinished = true;
    Engine::Get().startPatience.End();
    OnOfflineEarningsDue.Raise(GetConstructionCurrencies());
}

// On a thread of Qt's, while the downloads run.
void Init::CompileGameScene()
{
    // The component is held in an optional because it is made here, with the engine and the
    // address of the scene, and not together with this item.
    gameSceneFile.emplace(&Engine::Get().qml, gameScene, QQmlComponent::Asynchronous);
    // A component that is already ready or has failed may send no further status change, and a
    // ticket taken for it would then not be given back.
    if (!gameSceneFile->isLoading())
        return;
    // The ticket marks the compilation as background work until the status changes, which happens
    // when loading ends in success or in error.
    compilation = Engine::Get().background.Begin();
    connect(&*gameSceneFile, &QQmlComponent::statusChanged, this, [this] { compilation.reset(); });
}

void Init::ShowContentLoading()
{
    // Puts the bar back to zero before the panel appears, so that a retry does not open with the
    // progress of the failed attempt.
    loading->SetProgress(0, false);
    loading->ShowContentLoading();
}

// Shows the message and, once the player confirms it, runs the given step again. The caller passes
// the step that failed, so the finished ones are not repeated.
void Init::OfferRetry(std::string_view message, void (Init::*step)())
{
    loading->StopProgressAnimation();
    // The player waits by choice now, and the host may have come back.
    popup->Show(message, Callback([this, step] {
                    Engine::Get().startPatience.Begin();
                    (this->*step)();
                }));
}

#pragma once

#include "MakeApplication.h"
#include "app/GameSettings.h"
#include "engine/store/SettingsStore.h"
#include "liveops/events/EventManager.h"
#include "playtest/Player.h"
#include "services/signin/FirebaseAuthManager.h"
#include "support/TemporaryFolder.h"
#include "workshop/save/SaveKeys.h"

#include <filesystem>

// The whole game as a returning player has it: both tutorials done, nine vehicles open, well into the current
// event and signed in to the cloud in the data folder. Every figure of the game is taken in this state, since
// an event and a signed-in player add to each save and each second.
class LiveGame {
public:
    static constexpr char ACCOUNT[] = "veteran";

    // The event's dates are set from the clock at the first start, so a folder that the real program is to
    // use later needs a clock that starts now.
    // The cloud is the embedded one unless a host is given.
    explicit LiveGame(DateTime start = ManualClock().UtcNow(), const std::string& cloudHost = {})
        : clock(start)
    {
        MakeApplication();
        PrepareFolder(folder.path);
        Settings settings = SignedInSettings();
        if (!cloudHost.empty())
            settings.Set("cloud_host", cloudHost);
        game.emplace(
            Engine::Options{clock, 1, std::make_unique<DataFolder>(folder.path), std::move(settings)});
        player.emplace(game->engine, clock);
        player->WaitUntilLoaded();
        SignIn();
        if (!IsLive())
            throw std::runtime_error("The game is not in the event, or its player is not signed in.");
    }

    // Ends the run in order, as quitting does, so that the folder can serve another.
    void Quit()
    {
        if (!game)
            return;
        game->engine.Quit();
        player.reset();
        game.reset();
    }

    static bool IsLive()
    {
        const EventData* event = EventManager::Instance()->CurrentEvent();
        return event && event->IsRunning() && !FirebaseAuthManager::Auth().CurrentUserId().empty();
    }

    static Settings SignedInSettings()
    {
        Settings settings = DefaultSettings();
        settings.Set("account", ACCOUNT);
        return settings;
    }

    TemporaryFolder folder;
    ManualClock clock;
    std::optional<Game> game;
    std::optional<Player> player;

private:
    static void PrepareFolder(const std::filesystem::path& path)
    {
        using namespace SaveKeys;
        SettingsStore store(path);
        store.SetInt(TUTORIAL_STEP, 4);
        store.SetInt(CAMPAIGN_TUTORIAL, 8);
        // A sale in the far future keeps the offers away.
        store.SetString(STARTER_PACK, "False;700000000000000000");
        store.SetInt(CAMPAIGN_PROGRESS, 30);
        store.SetInt(CAMPAIGN_SELECTED_LEVEL, 25);
        store.SetString(OPEN_VEHICLES, "1,2,3,4,5,6,7,8,9");
        // The tenth part begun, which lets the player into the event.
        store.SetString(GetVehicleBuildPartsKey(VehicleType::PANZER1),
                        "1000,2000,2000,2500,2000,2500,3000,4000,3000,1");
        store.SetString(GetVehicleUpgradesKey(VehicleType::PANZER1), "0,0,0,0,0,0,0,0,0,0");
        store.Flush();
        std::filesystem::copy_file(EVENT_STATE_FILE, path / "event_save_winter.mrf");
    }

    // As a player does, from the settings window.
    void SignIn()
    {
        if (QQuickItem* vehicles = player->TryFind("UIVehicleSelect/closeButton");
            vehicles && vehicles->isVisible())
            player->Tap(*vehicles);
        player->Tap(player->Find("UISettingsButton/button"));
        player->Tap(player->Find("logInButton"));
        player->Wait(3s);
        player->Tap(player->Find("UISettings/Close"));
    }
};

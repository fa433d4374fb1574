/*
 * Checks how the game's state travels between the settings store and SaveData. Tests put raw texts
 * into the store, load them, save again and compare what a second store reads from the disk. A
 * fake campaign is added only where a test needs it, because part of the values is read once a
 * campaign exists, and a fake cloud counts the uploads. Loading comes first in nearly all of them,
 * since SaveData writes nothing before it has loaded.
 */
#include "support/SceneTest.h"
#include "vehicles/design/GameDesign.h"
#include "workshop/links/CampaignLink.h"
#include "workshop/links/RemoteSaveKeystore.h"
#include "workshop/save/SaveData.h"
#include "workshop/save/SaveKeys.h"
#include "workshop/save/SavedGame.h"

using testing::IsSupersetOf;

namespace {

using Values = std::map<std::string, std::string>;

// A long game, with no value at its default.
const Values MAIN_VALUES{
    {"MONEY", "123456789012345678901234567890.25"},
    {"COINS", "77"},
    {"BLITZ", "61;640290000000000000"},
    {"SPINS", "3"},
    {"CLICKER", "2500"},
    {"CRYSTALS", "42"},
    {"DAILY_REWARD", "2;640290000000000001"},
    {"STARTER_PACK", "True;640290000000000002"},
    {"TUTORIAL_STEP", "4"},
    {"OPEN_VEHICLES", "1,2"},
    {"ACTIVE_BOOSTS", "0,1.5,0;5,4,640290531000000000,6000000000"},
    {"OFFLINE_MONEY", "900"},
    {"OFFLINE_COINS", "800"},
    {"CAMPAIGN_TEAM", "4,1;0,2;"},
    {"PRESTIGE_COUNT", "2"},
    {"AUDIO_SETTINGS", "False;True"},
    {"REVIEW_FLOW_STEP", "1"},
    {"AVAILABLE_BOOSTS", "4:1;5:0;6:2;7:0;8:3"},
    {"FIRST_LAUNCH_TIME", "640000000000000000"},
    {"OFFLINE_MONEY_TIME", "600000000"},
    {"OFFLINE_COINS_TIME", "700000000"},
    {"TIME_WARP_BAN_TIME", "640290000000000003"},
    {"NEXT_FREE_WARP_TIME", "640290000000000004"},
    {"OFFLINE_MAX_CASH_TIME", "72000000000"},
    {"ACTIVE_CAMPAIGN_BOOSTS", "0,2.5,0;4,2,0,0"},
    {"OFFLINE_CASH_MULTIPLIER", "0.25"},
    {"TIME_WARP_AD_WATCH_TIMES", "640290000000000005;640290000000000006"},
    {"LAST_FREE_BOOST_GIVEAWAY_TIME", "640290000000000007"},
    {"LAST_FREE_BOOST_ACTIVATION_TIME", "640290000000000008"},
    {"COINS_BASE_PRODUCTION", "1.5K"},
    {"COINS_PRESTIGE", "2.5"},
    {"TWELVE_TRAITS", "1"},
    {"BUILT_PARTS_PANZER1", "2,0,5"},
    {"UPGRADES_PANZER1", "1,0,0"},
    {"BUILT_PARTS_BT7", "7"},
    {"UPGRADES_BT7", "6"},
    {"VEHICLE_CAMPAIGN_LEVEL_BT7", "12"},
};
// These are kept apart because they are read for the game only when a campaign is there; without
// one they have to stay in the store as they are.
const Values CAMPAIGN_VALUES{
    {"TAP_TO_ATTACK", "3"},
    {"CAMPAIGN_PROGRESS", "9"},
    {"CAMPAIGN_TUTORIAL", "8"},
    {"OFFLINE_MAX_COIN_TIME", "54000000000"},
    {"OFFLINE_COIN_MULTIPLIER", "0.3"},
    {"CAMPAIGN_SELECTED_LEVEL", "7"},
    {"CAMPAIGN_FIRST_ACTIVATION", "0"},
    {"CAMPAIGN_NEXT_FREE_WARP_TIME", "640290000000000009"},
};

class FakeCampaign : public Component, public CampaignLink {
    Q_OBJECT

    int Progress() const override { return progress; }
    void SetProgress(int levels) override { progress = levels; }

    int progress = 0;
};

class FakeCloud : public Component, public RemoteSaveKeystore {
    Q_OBJECT

public:
    void SaveToCloud() override { ++uploads; }

    int uploads = 0;
};

class Save : public SceneTest {
protected:
    Save()
    {
        // The types have to be registered before any QML that imports Marrowfield.Test is loaded.
        qmlRegisterType<FakeCampaign>("Marrowfield.Test", 1, 0, "FakeCampaign");
        qmlRegisterType<FakeCloud>("Marrowfield.Test", 1, 0, "FakeCloud");
        // One-row tables fix the starting values at 0.1 and one hour. The stored 0.25 and
        // 72000000000 ticks, which are two hours, differ from them, so a value that failed to load
        // would show.
        GameDesign::OFFLINE_CASH_MULTIPLIER = {{{0.1_dec, 0}}};
        GameDesign::OFFLINE_CASH_TIME = {{{1h, 0}}};
        Load(R"(import Marrowfield.Test
                Item {
                    CrystalsController {} CurrencyControllerView {} VehicleModelsManager {} AudioManager {}
                    SavedState {} SaveData {} FakeCloud {}
                })");
        CurrencyController::Instance()->ResetDefaultCurrencies();
        save = SaveData::Instance();
    }

    // Overwrites just the keys it is given, so a second call can spoil one value of a full set.
    void Put(const Values& values)
    {
        for (const auto& [key, value] : values)
            engine.store.SetString(key, value);
    }

    void OpenCampaign()
    {
        Load("import Marrowfield.Test\nFakeCampaign {}");
        save->TryLoadCampaignPrefs();
    }

    // Opens a store of its own on the folder, so that a value held only in the game's memory does
    // not count. Keys without a value are left out, and settings that are not save keys do not
    // appear at all.
    Values OnDisk() const
    {
        const SettingsStore disk(folder.path);
        Values values;
        for (const std::string& key : SaveKeys::All())
            if (disk.HasKey(key))
                values[key] = disk.GetString(key);
        return values;
    }

    // What the game holds, with nothing left over from what was stored.
    Values SavedAfresh()
    {
        // With the stored texts gone, a value can reach the result only if the save writes it from
        // the game's state. The first launch time is spared and so stays in the result whether the
        // save writes it or not.
        for (const std::string& key : SaveKeys::All())
            if (key != SaveKeys::FIRST_LAUNCH_TIME)
                engine.store.DeleteKey(key);
        save->Save();
        return OnDisk();
    }

    static int Uploads() { return Scene::Find<FakeCloud>()->uploads; }

    SaveData* save = nullptr;
};

TEST_F(Save, EveryValueComesBackAsItWasAndLoadingTwiceChangesNothing)
{
    Put(MAIN_VALUES);
    Put(CAMPAIGN_VALUES);
    save->TryLoadPrefs({});
    save->TryLoadPrefs({});
    OpenCampaign();

    const Values saved = SavedAfresh();
    EXPECT_THAT(saved, IsSupersetOf(MAIN_VALUES));
    EXPECT_THAT(saved, IsSupersetOf(CAMPAIGN_VALUES));
    // Production is not stored as such for cash; a figure above 1 shows that the built parts were
    // counted.
    EXPECT_GT(SavedGame::Find().cash.BaseProduction, 1);
    EXPECT_FALSE(save->WasUnreadable());
}

TEST_F(Save, WithoutTheCampaignItsValuesAndTheUnpaidCoinsStay)
{
    Put(MAIN_VALUES);
    Put(CAMPAIGN_VALUES);
    save->TryLoadPrefs({});
    save->Save();
    EXPECT_THAT(OnDisk(), IsSupersetOf(CAMPAIGN_VALUES));
    EXPECT_EQ(OnDisk()["OFFLINE_COINS"], "800");
    // The progress is still known from the store, although no campaign is there to hold it.
    EXPECT_EQ(SavedState::Instance()->CampaignProgress(), 9);
}

TEST_F(Save, PendingAmountsAreCreditedOnce)
{
    Put({{"MONEY", "100"}, {"PENDING_MONEY", "50"}, {"PENDING_COINS", "5"}});
    save->TryLoadPrefs({});
    save->TryLoadPrefs({});
    // Crediting twice would give 200. No COINS value was stored, so 8005 is the new game's 8000
    // and the pending 5.
    EXPECT_THAT(SavedAfresh(),
                IsSupersetOf(Values{{"MONEY", "150"}, {"PENDING_MONEY", "0"}, {"COINS", "8005"}}));
}

// Without the campaign's boosts, which carry it too, the multiplier is what this key gives.
TEST_F(Save, TheCoinsPrestigeIsReadInEitherFormToThreeDecimals)
{
    // Further decimals are cut off, not rounded: 1.2349 gives 1.234, where rounding would give
    // 1.235.
    for (const auto& [text, multiplier] :
         {std::pair{"1.2349", 1.234_dec}, {"1.5K", 1500_dec}, {"2.5", 2.5_dec}}) {
        SCOPED_TRACE(text);
        Put({{"COINS_PRESTIGE", text}});
        save->TryLoadPrefs({});
        EXPECT_EQ(SavedGame::Find().coins.Prestige, multiplier);
    }
    EXPECT_FALSE(save->WasUnreadable());
}

TEST_F(Save, AResetLeavesNothingOfTheGameBefore)
{
    save->TryLoadPrefs({});
    const Values newGame = SavedAfresh();
    Put(MAIN_VALUES);
    save->TryLoadPrefs({});
    save->Save();

    // After a reset the game counts as not loaded, so this save must leave the old values on the
    // disk and not replace them with defaults.
    save->ResetToDefaults();
    save->Save();
    EXPECT_THAT(OnDisk(), IsSupersetOf(MAIN_VALUES));

    engine.store.DeleteAll();
    save->TryLoadPrefs({});
    // No frame runs and the clock is not moved in this test, so the two saves have to agree even
    // in their times.
    EXPECT_EQ(SavedAfresh(), newGame);
}

// Each round stores a full set with one value spoiled. Among the less obvious ones, MONEY takes no
// suffix, and "1,1" lists two parts against the single upgrade level stored for that vehicle. The
// campaign's value is checked too, although no campaign is open. The load has to finish once, keep
// the readable values and put the store it found into a numbered copy.
TEST_F(Save, AnUnreadableValueCostsNoOtherAndTheOldSaveIsKeptAside)
{
    int copies = 0;
    for (const auto& [key, bad] : std::vector<Values::value_type>{{"TUTORIAL_STEP", "four"},
                                                                  {"MONEY", "1.2K"},
                                                                  {"AVAILABLE_BOOSTS", "99:1"},
                                                                  {"BUILT_PARTS_BT7", "1000000"},
                                                                  {"BUILT_PARTS_BT7", "-1"},
                                                                  {"BUILT_PARTS_BT7", "1,1"},
                                                                  {"UPGRADES_BT7", "7"},
                                                                  {"CAMPAIGN_PROGRESS", "x"}}) {
        SCOPED_TRACE(key + " " + bad);
        save->ResetToDefaults();
        Values others = MAIN_VALUES;
        others.insert(CAMPAIGN_VALUES.begin(), CAMPAIGN_VALUES.end());
        Put(others);
        Put({{key, bad}, {"OTHER", "setting"}});
        int finished = 0;
        save->TryLoadPrefs([&] { ++finished; });

        EXPECT_EQ(finished, 1);
        // A vehicle's parts and upgrades are read together, so one bad list costs both. They and
        // the first launch time are left out of the comparison in every round, not just in those
        // that spoil them.
        for (const char* lost : {key.c_str(), "FIRST_LAUNCH_TIME", "BUILT_PARTS_BT7", "UPGRADES_BT7"})
            others.erase(lost);
        EXPECT_THAT(OnDisk(), IsSupersetOf(others));
        EXPECT_NE(OnDisk()[key], bad);
        // The new store takes over save values alone, so a setting under a foreign key is found
        // only in the copy.
        EXPECT_FALSE(engine.store.HasKey("OTHER"));
        // Copies are numbered from 1 without reuse, so round three is expected to have written
        // number 3.
        Database copy(folder.path / fmt::format("settings-unreadable-{}.db", ++copies));
        EXPECT_EQ(copy.Run("SELECT value FROM settings WHERE key = ?", {key}).at(0).at(0), bad);
    }
    EXPECT_TRUE(log.Contains("Save file corrupted. Creating new save. "));
    EXPECT_EQ(Uploads(), 0);
}

TEST_F(Save, AnUnreadableCampaignValueIsHandledAlike)
{
    Put({{"CRYSTALS", "42"}, {"TAP_TO_ATTACK", "x"}, {"CAMPAIGN_SELECTED_LEVEL", "7"}});
    save->TryLoadPrefs({});
    OpenCampaign();
    // The unreadable value falls back to 0, while its campaign neighbour and the crystals loaded
    // earlier keep theirs.
    EXPECT_THAT(OnDisk(), IsSupersetOf(Values{
                              {"CRYSTALS", "42"}, {"TAP_TO_ATTACK", "0"}, {"CAMPAIGN_SELECTED_LEVEL", "7"}}));
    EXPECT_TRUE(exists(folder.path / "settings-unreadable-1.db"));
}

TEST_F(Save, RunsEverySecondOnceLoadedAndNotWhileSwitchedOff)
{
    player.Wait(3s);
    engine.Quit();
    // Neither the waiting nor the quitting may write before a load, or a new game's defaults could
    // replace a save that was not read yet.
    EXPECT_TRUE(OnDisk().empty());

    save->TryLoadPrefs({});
    player.Wait(2500ms);
    // Three saves fit into two and a half seconds because the first does not wait for a full
    // second to pass.
    EXPECT_EQ(Uploads(), 3);

    save->SetComponentEnabled(false);
    player.Wait(3s);
    save->Save();
    // Switching off stops the timer but not a direct call, which accounts for the one further
    // upload.
    EXPECT_EQ(Uploads(), 4);
}

// The cloud's copy goes with the disk's, so a level that saves in every frame uploads once a second too.
TEST_F(Save, ANewTimeAloneReachesTheDiskAndTheCloudOnceASecond)
{
    save->TryLoadPrefs({});
    save->Save();
    // Tells whether a save made after the given span reached the disk, by comparing the stored
    // TIME with the clock, and checks that the upload count went up in just that case.
    const auto savesAfter = [&](TimeSpan span) {
        const int uploads = Uploads();
        clock.Advance(span);
        save->Save();
        const bool onDisk = OnDisk()["TIME"] == std::to_string(Ticks(clock.UtcNow()));
        EXPECT_EQ(Uploads() - uploads, onDisk ? 1 : 0);
        return onDisk;
    };
    EXPECT_FALSE(savesAfter(600ms));
    // Now 1.2 seconds have passed since the last write, so the time alone is reason enough.
    EXPECT_TRUE(savesAfter(600ms));
    // A changed value is written at once; just 1 ms has passed since the last write.
    CrystalsController::Instance()->SetCrystals(1);
    EXPECT_TRUE(savesAfter(1ms));

    // The end may not wait.
    const int uploads = Uploads();
    clock.Advance(1ms);
    engine.Quit();
    EXPECT_EQ(OnDisk()["TIME"], std::to_string(Ticks(clock.UtcNow())));
    EXPECT_EQ(Uploads(), uploads + 1);
}

TEST_F(Save, AGameThatEndsWhilePausedHasBeenAwaySinceThePause)
{
    save->TryLoadPrefs({});
    const std::string pausedAt = std::to_string(Ticks(clock.UtcNow()));
    engine.Pause(clock.UtcNow());
    EXPECT_EQ(OnDisk()["TIME"], pausedAt);
    clock.Advance(2h);
    engine.Quit();
    // Quitting two hours into the pause keeps the pause's time, so that those hours still count as
    // time away at the next start.
    EXPECT_EQ(OnDisk()["TIME"], pausedAt);
}

} // namespace

#include "SaveDataQtTest.moc"

/*
 * Runs the game from its boot scene against a loopback host and checks how the campaign is opened,
 * reset, unloaded and loaded again. The fixture publishes the bundled content and fills the store
 * before the boot, and the tests then reach the game through its singletons. The campaign's root
 * exists only between opening and unloading, while its record, team and coins can be reached
 * without it. Changes take effect over frames, so the tests run or wait for some between an action
 * and its checks.
 */
#include "campaign/root/CampaignController.h"
#include "campaign/root/CampaignDownloader.h"
#include "engine/files/Files.h"
#include "engine/popup/UIPopup.h"
#include "support/HostedSceneTest.h"
#include "workshop/economy/CurrencyController.h"
#include "workshop/save/SaveData.h"
#include "workshop/save/SavedState.h"
#include "workshop/screen/MainUI.h"

using testing::ElementsAre;

namespace {

// The whole game with the shipped content, for a player who has come to level 13.
class CampaignRoot : public HostedSceneTest {
protected:
    CampaignRoot()
    {
        host.Publish(Files::Bundle() / "host");
        player.frameLength = 100ms;
        const std::pair<const char*, const char*> save[]{{"TUTORIAL_STEP", "4"},
                                                         {"CAMPAIGN_TUTORIAL", "8"},
                                                         {"CAMPAIGN_PROGRESS", "12"},
                                                         {"TAP_TO_ATTACK", "3"},
                                                         {"CAMPAIGN_SELECTED_LEVEL", "13"},
                                                         {"CAMPAIGN_TEAM", "4,1;5,2;"},
                                                         {"COINS_BASE_PRODUCTION", "5K"},
                                                         {"STARTER_PACK", "False;700000000000000000"}};
        // The save has to be in the store before the boot scene is loaded, since the game starts
        // from it.
        for (const auto& [key, value] : save)
            engine.store.SetString(key, value);
        engine.LoadScene(QUrl("qrc:/qt/qml/Marrowfield/App/BootScene.qml"));
        player.WaitUntilLoaded();
    }

    CampaignController& OpenCampaign()
    {
        CampaignDownloader::Instance()->OpenCampaign();
        // Until loading is over there may be no root to return. The reference holds until the
        // campaign is unloaded.
        player.WaitUntilLoaded();
        return *CampaignController::Instance();
    }

    // The state of a campaign that was never begun: no progress, no tap level, no level chosen and
    // the first vehicle alone in the team.
    static void ExpectReset()
    {
        EXPECT_EQ(SavedState::Instance()->CampaignProgress(), 0);
        EXPECT_EQ(CampaignController::Record().tapToAttackLevel, 0);
        EXPECT_EQ(CampaignController::Record().currentLevelId, -1);
        EXPECT_THAT(CampaignController::Team().FilledSpots(), ElementsAre(VehicleType::PANZER1));
    }
};

TEST_F(CampaignRoot, PrestigeResetsACampaignThatWasNotLoaded)
{
    // There is no root at this point, so the reset has to reach the kept state by itself, and the
    // 5K of production from the save falls to zero.
    SavedState::Instance()->ResetCampaign();
    ExpectReset();
    EXPECT_TRUE(CampaignController::Coins().BaseProduction.IsZero());
}

TEST_F(CampaignRoot, PrestigeClosesARunningCampaignAndPaysNothingForIt)
{
    CampaignController& campaign = OpenCampaign();
    // The window is left open, so the reset also meets a campaign with something on top of it.
    campaign.statsWindow->OpenVehicleSelect();
    player.Wait(5s);
    // Taken after the wait, with no frame run before the reset, so any difference found below
    // comes from the reset.
    const BigNumber cash = CurrencyController::Instance()->Cash().Amount;

    SavedState::Instance()->ResetCampaign();
    ExpectReset();
    EXPECT_TRUE(*MainUI::Instance()->isOpen);
    EXPECT_EQ(CurrencyController::Instance()->Cash().Amount, cash);
    // A loaded campaign knows its levels, so production goes back to the first level's income and
    // not to zero as it does without a root.
    EXPECT_EQ(CampaignController::Coins().BaseProduction, campaign.Data().levels[0].offlineIncome);

    OpenCampaign().OpenLastAvailableLevel(0);
    player.Wait(1s);
    // The root outlives the reset, so the earlier reference is still good. The level opened anew
    // must be unfinished and bring enemies.
    EXPECT_FALSE(campaign.GetCurrentLevelController()->IsObjectiveComplete);
    EXPECT_FALSE(campaign.GetCurrentLevelController()->SpawnedEnemies().empty());
}

TEST_F(CampaignRoot, ARootMadeForAnotherSaveHasItsEnemies)
{
    OpenCampaign();
    player.Wait(2s);
    // The old root has to be gone before the save changes, so that the next opening makes a new
    // one from the new values.
    ASSERT_TRUE(CampaignDownloader::Instance()->UnloadCampaign());
    EXPECT_EQ(CampaignController::Instance(), nullptr);

    SaveData::Instance()->ResetToDefaults();
    engine.store.SetString("CAMPAIGN_PROGRESS", "30");
    engine.store.SetString("CAMPAIGN_SELECTED_LEVEL", "31");
    SaveData::Instance()->TryLoadPrefs([] {});
    // Lets the loading of the new save finish before the campaign is opened on it.
    player.RunFrame();

    CampaignController& campaign = OpenCampaign();
    player.Wait(1s);
    EXPECT_EQ(campaign.Progress(), 30);
    EXPECT_EQ(*campaign.levelBeginName, "Level 31");
    EXPECT_FALSE(campaign.GetCurrentLevelController()->SpawnedEnemies().empty());
}

TEST_F(CampaignRoot, TheLastLevelKeepsItsCompletionOverARestart)
{
    CampaignController& campaign = OpenCampaign();
    // One short of the end, so that level 250 is the next to be played and its completion is new
    // progress.
    SavedState::Instance()->SetCampaignProgress(249);
    campaign.OpenLevel(250);
    player.WaitUntilLoaded();
    campaign.GetCurrentLevelController()->IsObjectiveComplete = true;
    player.RunFrame();
    EXPECT_EQ(campaign.Progress(), 250);
    EXPECT_TRUE(*campaign.bossRewardScreen->isOpen);
    // The progress must be in the store already, since the reload below reads it from there.
    EXPECT_EQ(engine.store.GetString("CAMPAIGN_PROGRESS"), "250");

    ASSERT_TRUE(CampaignDownloader::Instance()->UnloadCampaign());
    SaveData::Instance()->TryLoadPrefs([] {});
    player.RunFrame();
    EXPECT_EQ(OpenCampaign().Progress(), 250);
}

TEST_F(CampaignRoot, EachFailedDownloadIsTriedAgainFromItsPopup)
{
    const std::array paths{"/Android/marrowfield_campaign.json", "/assets/Campaign.json",
                           "/assets/Levels1.json"};
    // at() throws for a path that the host does not have, so a renamed file shows up here and does
    // not quietly get an empty answer.
    for (const char* path : paths)
        host.answers.at(path).status = 500;
    CampaignDownloader::Instance()->OpenCampaign();
    // The downloads follow one another, so the paths are listed in the order in which they fail,
    // with one popup for each.
    for (const char* path : paths) {
        player.WaitUntilLoaded();
        ASSERT_TRUE(*UIPopup::Instance()->isShown) << path;
        // The answer is mended before the popup closes, because closing it is what starts the next
        // try.
        host.answers.at(path).status = 200;
        UIPopup::Instance()->Close();
    }
    player.WaitUntilLoaded();
    EXPECT_TRUE(*CampaignController::Instance()->isLevelShown);
}

} // namespace

/*
 * Drives the battle view with simulated taps and drags and checks what reaches the level, the team
 * and the host. The campaign must start before the view is shown, because the view is handed a
 * pointer to the level inside the optional.
 */
#include "campaign/field/UIBattle.h"
#include "support/SceneTest.h"
#include "unit/campaign/CampaignFixture.h"

namespace {

struct UIBattleTest : SceneTest {
    struct Campaign : CampaignFixture {
        // Records the request, so that tests can tell a tap that opens a vehicle from one that
        // does nothing.
        void OpenVehicleSelect(VehicleType type) override { selected.push_back(type); }

        std::vector<VehicleType> selected;
    };

    UIBattleTest()
    {
        campaign.Start();
        Load<UIBattle>("UIBattleView {}").Show(&*campaign.level);
        player.Resize({1280, 720});
    }

    Campaign campaign;
};

TEST_F(UIBattleTest, ATapHurtsTheEnemyUnderIt)
{
    campaign.Fight(0.9f);
    player.RunFrame();
    player.Tap(player.Find("UIBattle/clickZone"));
    player.Tap(player.Find("UIBattle/clickZone"));
    // The scout has 20 armor, and each tap takes the initial tap value of 1.
    EXPECT_EQ(campaign.level->SpawnedEnemies().front()->Health(), 18);

    // The view still shows this level when it is destroyed, and has to hide its click zone by the
    // next frame.
    campaign.level.reset();
    player.RunFrame();
    EXPECT_FALSE(player.Find("UIBattle/clickZone").isVisible());
}

TEST_F(UIBattleTest, ADragMovesAVehicleAndATapOpensIt)
{
    player.Drag(player.Find("UIBattle/cell[1]"), player.Find("UIBattle/cell[6]"));
    EXPECT_EQ(campaign.team.GetVehiclePosition(VehicleType::PANZER1), 6);
    player.Tap(player.Find("UIBattle/cell[1]"));
    EXPECT_TRUE(campaign.selected.empty());

    player.Tap(player.Find("UIBattle/cell[6]"));
    EXPECT_EQ(campaign.selected, std::vector{VehicleType::PANZER1});
}

TEST_F(UIBattleTest, AMissingPictureIsLoggedOnceAndTheRestIsDrawn)
{
    const QImage first = player.Screenshot();
    // Counted after the first screenshot, so further lines would mean that a later frame logged
    // again.
    const std::size_t logged = log.Lines().size();
    EXPECT_TRUE(log.Contains("Picture does not exist: grass"));

    campaign.level->OnSimpleDragAndDropEvent(1, 6);
    player.RunFrame();
    EXPECT_NE(player.Screenshot(), first);
    EXPECT_EQ(log.Lines().size(), logged);
}

} // namespace

/*
 * Joins the level list, the running battle and the scene's windows into one component, which other
 * code reaches through CampaignLink, BattleHost or the single instance. CampaignDownloader creates
 * it, calls Init once and then Open. A level that needs its container gets it through its
 * LevelDownloader, which reports back here by AddContainer and then OpenLevel. The levels sit in a
 * deque, whose elements stay in place when others are added at its end, so that a pointer to a
 * level, such as currentLevel, stays valid.
 */
#pragma once

#include "campaign/field/UIBattle.h"
#include "campaign/garage/UIVehicleStats.h"
#include "campaign/income/UICampaignOfflineEarnings.h"
#include "campaign/income/UICampaignTimeWarp.h"
#include "campaign/map/UICampaignSelection.h"
#include "campaign/rewards/DeathScreen.h"
#include "campaign/rewards/UIBossRewardScreen.h"
#include "campaign/root/LevelDownloader.h"
#include "campaign/tutorial/CampaignTutorialSteps.h"
#include "engine/behaviours/DisableAfterSeconds.h"
#include "engine/sound/AdditionalAudioContainer.h"
#include "workshop/construction/GameDocument.h"
#include "workshop/displays/UICurrencyDisplay.h"
#include "workshop/links/CampaignLink.h"
#include "workshop/save/SavedRecords.h"

#include <deque>

// The campaign's root: its levels and the way between them, the running battle, and the switch between the
// campaign and the workshop. Switching the component off freezes the battle.
class CampaignController : public Component,
                           public CampaignLink,
                           public BattleHost,
                           public Single<CampaignController> {
    Q_OBJECT
    QML_ELEMENT

    SCENE_DATA(UICampaignSelection*, map)
    SCENE_DATA(UIBattle*, battleView)
    SCENE_DATA(DisableAfterSeconds*, levelBeginAnimation)
    SCENE_DATA(DisableAfterSeconds*, levelCompleteAnimation)
    SCENE_DATA(CampaignTutorialSteps*, tutorialSteps)
    SCENE_DATA(UIBossRewardScreen*, bossRewardScreen)
    SCENE_DATA(DeathScreen*, deathScreen)
    SCENE_DATA(UIVehicleStats*, statsWindow)
    SCENE_DATA(UICampaignTimeWarp*, timeWarp)
    SCENE_DATA(UICampaignOfflineEarnings*, offlineCoinEarnings)
    SCENE_DATA(AdditionalAudioContainer*, additionalAudio)
    SCENE_DATA(UICurrencyDisplay*, topBarCurrencyDisplay)

    STATE(bool, isOpen)
    STATE(bool, isLevelShown)
    STATE(bool, isMapTutorialShown)
    STATE(bool, isAutoAdvanceOn)
    STATE(bool, isNextLevelEnabled)
    STATE(bool, isPrevLevelEnabled)
    STATE(bool, isBossLevel)
    STATE(QString, currentLevelName)
    STATE(QString, levelBeginName)
    STATE(QString, levelBeginObjective)
    STATE(QString, objectiveDisplay)
    // From 0 to 1.
    STATE(float, objectiveProgress)

public:
    // Level ids run on from one campaign to the next: 1 to 50 belong to the first, 51 to 100 to
    // the second.
    static constexpr int LEVELS_PER_CAMPAIGN = 50;

    // These exist before the root does.
    static CampaignTeam& Team();
    static CampaignTutorialStatus& TutorialStatus();
    static CampaignRecord& Record();
    static Currency& Coins();
    static VehicleModel& Model(VehicleType type);

    // Once, straight after its creation.
    void Init(const CampaignData& asset, std::shared_ptr<const GameDocument::Json> document);
    // Refers to the root's own member, so the reference must not be kept beyond the root's life,
    // which CampaignDownloader::UnloadCampaign can end.
    const CampaignData& Data() const { return campaignData; }
    // LevelDownloader asks for this once for each battle, at the moment it makes it, and keeps the
    // battle from then on.
    BattleContext Context();
    // Throws std::invalid_argument for a container that lacks one of its levels.
    void AddContainer(std::string_view name, const LevelsContainer& container);

    // CampaignDownloader::UnloadCampaign reads this before it destroys the root, to tell its
    // caller whether to open the campaign again.
    bool IsOpen() const override { return isOpen; }
    // Has to serve both a root that has just been through Init and one that was closed earlier in
    // the run, as OpenCampaign uses it for both.
    void Open();
    Q_INVOKABLE void Close() override;
    void OpenCampaignOfflineEarningsWindow() override;
    void ResetCampaign() override;

    int Progress() const override;
    void SetProgress(int completedLevels) override;
    void UpdateCoinsProduction();

    Q_INVOKABLE void OpenMap();
    // Throws std::out_of_range for an id that no level has.
    void OpenLevel(int levelId);
    void ResumeCurrentLevel();
    void CloseCurrentLevel();
    Q_INVOKABLE void OpenLastAvailableLevel(int campaignId);
    void OpenNextLevel() override;
    void OpenPrevLevel();
    Q_INVOKABLE void OnOpenNextLevelButtonClick();
    Q_INVOKABLE void OnOpenPrevLevelButtonClick();
    Q_INVOKABLE void ToggleAutoAdvance() { isAutoAdvanceOn = !isAutoAdvanceOn; }

    void OnLevelComplete() override;
    void OnLevelFail();

    // Each of these gives null when there is none.
    LevelDownloader* GetLevelDownloader(int levelId);
    LevelController* GetCurrentLevelController();
    static const EnemyTemplate* GetLevelBoss(const CampaignLevel& level);

    int TapToAttackLevel() const override;
    void PlaySound(std::string_view name) override;

private:
    // Ids start at 1, hence the shift before and after the remainder: 50 gives 49 % 50 + 1 = 50,
    // and 51 gives 50 % 50 + 1 = 1. Without the shift, 50 would give 0. The id must be at least 1
    // for a result from 1 to 50.
    static int NumberInCampaign(int levelId) { return (levelId - 1) % LEVELS_PER_CAMPAIGN + 1; }

    void OnFrame() override;
    void OnQuit();
    void OnDestroy() override;

    // Private here, these overrides are called through the base class that declares them.
    void PlayRandomSound(std::string_view name) override;
    // Reads the screen's own flag and keeps no copy, so whatever clears that flag also changes
    // this answer.
    bool IsDeathScreenShown() const override { return deathScreen->isShown; }
    void ShowDeathScreen() override { deathScreen->isShown = true; }
    void OpenVehicleSelect(VehicleType type) override { statsWindow->OpenVehicleSelect(type); }

    void ShowCurrentLevel();
    void ShowLevelBegin(const CampaignLevel& level);
    void UpdateLevelButtons();
    void UpdateObjectiveDisplay();
    void PayTimeInCampaign(DateTime since);

    // Declared before the levels and therefore destroyed after them. That order matters to
    // anything in them that refers to this data, since a LevelDownloader holds its CampaignLevel
    // by reference and not as a copy.
    CampaignData campaignData;
    // Shared with the CampaignJsonDownloader. A new download there replaces its pointer and leaves
    // this document unchanged.
    std::shared_ptr<const GameDocument::Json> json;
    // The level at index i has the id i + 1.
    std::deque<LevelDownloader> levels;
    // On screen, or last shown in this run.
    LevelDownloader* currentLevel = nullptr;
    Memo<int, bool> shownObjective;
};

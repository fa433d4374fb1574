/*
 * Runs the campaign from its data to the battle on screen. Init builds the levels and loads the
 * save, and Open then leads to the map or to a level. OnFrame advances the battle only while a
 * level is shown, and OnLevelComplete and OnLevelFail unlock, reward or retreat. The record's
 * level id says where the player is, while currentLevel holds the level that was started; hiding a
 * level keeps both, so that it can be resumed.
 */
#include "campaign/root/CampaignController.h"

#include "campaign/data/CampaignDocumentParser.h"
#include "core/analytics/AnalyticsEvents.h"
#include "engine/Engine.h"
#include "vehicles/models/VehicleModelsManager.h"
#include "workshop/economy/CurrencyController.h"
#include "workshop/links/EventLink.h"
#include "workshop/save/SaveData.h"
#include "workshop/save/SavedState.h"
#include "workshop/screen/MainUI.h"

#include <fmt/format.h>

namespace {

void ShowBanner(DisableAfterSeconds& banner)
{
    // Hidden first, so that its entrance and its countdown start over.
    banner.setVisible(false);
    banner.setVisible(true);
}

} // namespace

CampaignTeam& CampaignController::Team()
{
    return SavedState::Instance()->team;
}

CampaignTutorialStatus& CampaignController::TutorialStatus()
{
    return SavedState::Instance()->campaignTutorial;
}

CampaignRecord& CampaignController::Record()
{
    return SavedState::Instance()->campaign;
}

Currency& CampaignController::Coins()
{
    return CurrencyController::Instance()->Coins();
}

VehicleModel& CampaignController::Model(VehicleType type)
{
    return VehicleModelsManager::Instance()->VehicleModels().At(type);
}

void CampaignController::Init(const CampaignData& asset, std::shared_ptr<const GameDocument::Json> document)
{
    campaignData = asset;
    json = std::move(document);
    // The document is parsed into the controller's own data before the levels are made from it.
    CampaignDocumentParser(campaignData).ParseJson(*json);
    for (const CampaignLevel& level : campaignData.levels)
        levels.emplace_back(*this, level);
    // The values of a new game, here and for the coins below, are set before the load; set after
    // it, they would overwrite what it restored.
    SetProgress(0);

    Currency& coins = Coins();
    coins.OfflineMaxTime = GameDesign::OFFLINE_COIN_TIME.value().front().Value;
    coins.OfflineProductionModifier = GameDesign::OFFLINE_COIN_MULTIPLIER.value().front().Value;
    SaveData::Instance()->TryLoadCampaignPrefs();
    // A saved id that fits no level becomes -1, which makes Open show the map.
    if (!GetLevelDownloader(Record().currentLevelId))
        Record().currentLevelId = -1;

    topBarCurrencyDisplay->SetCurrency(coins);
    additionalAudio->AddAudio(*AudioManager::Instance());
    bossRewardScreen->Init(coins);
    timeWarp->Init();
    offlineCoinEarnings->Init();
    Listen(Engine::Get().OnQuit, &CampaignController::OnQuit);
}

BattleContext CampaignController::Context()
{
    return {campaignData, Team(), Model, Coins(), Engine::Get().chance, *this};
}

void CampaignController::AddContainer(std::string_view name, const LevelsContainer& container)
{
    campaignData.AddContainer(name, container);
    // The level data is parsed again, because the first pass in Init ran before this container was
    // there. The document is kept for that.
    CampaignDocumentParser(campaignData).ParseLevelData(*json);
}

void CampaignController::Open()
{
    if (isOpen)
        return;
    isOpen = true;
    MainUI::Instance()->Close();
    CurrencyController::Instance()->StopCurrencyProduction();

    CampaignRecord& record = Record();
    // One field marks both ends: while the campaign is closed it holds the time of leaving, and
    // while it is open the time of entering, which Close reads. Each side takes the old time and
    // puts in the present one.
    const std::optional<DateTime> leftAt = std::exchange(record.lastTimeOffline, Now());
    // The flag comes first in the test, so it is cleared even when no time of leaving is known.
    // The first activation pays nothing.
    if (!std::exchange(record.isFirstActivation, false) && leftAt) {
        Coins().AddTimeOffline(*leftAt);
        OpenCampaignOfflineEarningsWindow();
    }

    // A level is entered directly only with a valid id and a finished tutorial. It is resumed if
    // it was started earlier in this run, and opened from its beginning otherwise.
    if (record.currentLevelId <= 0 || !TutorialStatus().IsTutorialFinished())
        OpenMap();
    else if (!currentLevel)
        OpenLevel(record.currentLevelId);
    else
        ResumeCurrentLevel();
}

void CampaignController::Close()
{
    if (!isOpen)
        return;
    isOpen = false;
    map->Close();
    // Hides the level without clearing it, so Open can resume it.
    CloseCurrentLevel();
    CurrencyController::Instance()->StartCurrencyProduction();
    MainUI::Instance()->Open();
    if (const std::optional<DateTime> openedAt = std::exchange(Record().lastTimeOffline, Now()))
        PayTimeInCampaign(*openedAt);
}

void CampaignController::PayTimeInCampaign(DateTime since)
{
    std::vector<Currency*> currencies{&CurrencyController::Instance()->Cash()};
    // An event's currency is paid only while the event is running and if the currency can be
    // found; cash is paid in either case.
    if (const TimedEvent* event = Scene::Use<EventLink>().Current(); event && event->IsRunning())
        if (Currency* eventCurrency = CurrencyController::Instance()->GetCurrency(event->CurrencyName))
            currencies.push_back(eventCurrency);
    for (Currency* currency : currencies)
        currency->AddTimeOffline(since);
    MainUI::Instance()->OpenOfflineEarningsWindow(currencies);
}

void CampaignController::OpenCampaignOfflineEarningsWindow()
{
    offlineCoinEarnings->OpenOfflineEarningsWindow({&Coins()});
}

void CampaignController::ResetCampaign()
{
    CloseCurrentLevel();
    // The pointer is dropped before the garage closes below, so Close finds no battle whose spawns
    // it would reset.
    if (currentLevel)
        std::exchange(currentLevel, nullptr)->Clear();
    // Forced, because an empty team would otherwise keep the garage open.
    statsWindow->Close(true);
    statsWindow->ResetUI();
}

int CampaignController::Progress() const
{
    // The last level has no next one to open, so it keeps its completion itself.
    if (!levels.empty() && levels.back().IsObjectiveComplete())
        return static_cast<int>(levels.size());
    const auto firstClosed = std::ranges::find(levels, false, &LevelDownloader::IsOpen);
    // The last open level is the one being played, so it does not count as completed: with levels
    // 1 to 4 open, the first closed one has index 4 and the progress is 3.
    return std::max(static_cast<int>(firstClosed - levels.begin()) - 1, 0);
}

void CampaignController::SetProgress(int completedLevels)
{
    for (LevelDownloader& level : levels) {
        const int index = level.level.id - 1;
        // Opens one level more than were completed: 3 completed levels open levels 1 to 4 and
        // complete 1 to 3. The first is open even at 0.
        level.IsOpen = index == 0 || index <= completedLevels;
        level.SetObjectiveComplete(index < completedLevels);
    }
    UpdateCoinsProduction();
}

void CampaignController::UpdateCoinsProduction()
{
    // Searched from the back, so the furthest open level sets the income. Without an open level
    // the production stays as it was.
    const auto lastOpen = std::find_if(levels.rbegin(), levels.rend(), std::mem_fn(&LevelDownloader::IsOpen));
    if (lastOpen != levels.rend())
        Coins().BaseProduction = lastOpen->level.offlineIncome;
}

void CampaignController::OpenMap()
{
    AudioManager::Instance()->PlayMusic("MapMusic");
    map->Open();
    CloseCurrentLevel();
    isMapTutorialShown = TutorialStatus().currentTutorialStep == 1;
}

void CampaignController::OpenLevel(int levelId)
{
    LevelDownloader* target = GetLevelDownloader(levelId);
    if (!target)
        throw std::out_of_range(fmt::format("Invalid level id: {}", levelId));

    // The old level is hidden before anything is cleared, so OnFrame no longer updates it.
    CloseCurrentLevel();
    if (LevelDownloader* previous = GetLevelDownloader(Record().currentLevelId)) {
        // Reopening the same level does not clear it here; OnLevelFail does that itself.
        if (previous != target)
            previous->Clear();
    }
    LevelController* battle = target->Battle();
    // Without a battle only the download is started. The record and currentLevel keep their old
    // values, and no level is shown.
    if (!battle)
        return target->Download();

    AnalyticsEvents::start_level.Raise(levelId);
    Record().currentLevelId = levelId;
    currentLevel = target;
    target->IsOpen = true;
    battle->StartLevel();
    // Needs currentLevel set above. It also settles isBossLevel and the tutorial step, which
    // ShowLevelBegin reads next.
    ShowCurrentLevel();
    ShowLevelBegin(target->level);
}

void CampaignController::ResumeCurrentLevel()
{
    if (!currentLevel)
        return;
    currentLevel->Battle()->ResumeLevel();
    ShowCurrentLevel();
}

void CampaignController::ShowCurrentLevel()
{
    const CampaignLevel& level = currentLevel->level;
    AudioManager::Instance()->PlayMusic("CampaignMusic");
    map->Close();
    isMapTutorialShown = false;
    isLevelShown = true;
    isBossLevel = level.objective == ObjectiveType::KILL_BOSS;
    currentLevelName = fmt::format("lvl\n{}", NumberInCampaign(level.id));
    battleView->Show(currentLevel->Battle());
    tutorialSteps->CheckTutorialStart(level.id);
    UpdateLevelButtons();
    // Forgetting the last values forces a refresh, even if this battle has the same kill count as
    // the one shown before.
    shownObjective.Forget();
    UpdateObjectiveDisplay();
}

void CampaignController::ShowLevelBegin(const CampaignLevel& level)
{
    const LevelTemplate& prefab = level.levelTemplate.value();
    levelBeginName = fmt::format("Level {}", NumberInCampaign(level.id));
    levelBeginObjective = isBossLevel
                              ? "Kill boss"
                              : fmt::format("Destroy {} {}.", prefab.enemiesToKill, prefab.EnemyToKillName());
    ShowBanner(*levelBeginAnimation);
    // During a tutorial step the banner must not time out.
    if (*tutorialSteps->shownStep != 0)
        levelBeginAnimation->CancelTimer();
}

void CampaignController::CloseCurrentLevel()
{
    // Stops the updates in OnFrame; currentLevel stays set.
    isLevelShown = false;
    // A defeat belongs to its level: left counting, it would also throw the player out of the next.
    deathScreen->isShown = false;
    levelBeginAnimation->setVisible(false);
    levelCompleteAnimation->setVisible(false);
}

void CampaignController::OpenLastAvailableLevel(int campaignId)
{
    const int levelsBefore = LEVELS_PER_CAMPAIGN * campaignId;
    const bool isPassed = Progress() >= levelsBefore + LEVELS_PER_CAMPAIGN;
    // A passed campaign starts again at its first level, an unfinished one goes on after the last
    // completed level. If a campaign had 50 levels, a progress of 60 would open level 1 for
    // campaign 0 and level 61 for campaign 1. The cap keeps the id within the existing levels.
    const int levelId = std::min((isPassed ? levelsBefore : Progress()) + 1, static_cast<int>(levels.size()));
    if (currentLevel && currentLevel->level.id == levelId)
        ResumeCurrentLevel();
    else
        OpenLevel(levelId);
}

void CampaignController::OpenNextLevel()
{
    const int levelId = Record().currentLevelId;
    // The last level of a campaign leads to the map, as does a level without a successor.
    if (levelId % LEVELS_PER_CAMPAIGN != 0 && GetLevelDownloader(levelId + 1))
        return OpenLevel(levelId + 1);
    // The map has no switch. Left on, it would throw the player out of every won level before they reach it.
    isAutoAdvanceOn = false;
    OpenMap();
}

void CampaignController::OpenPrevLevel()
{
    isAutoAdvanceOn = false;
    // Needs a current level above 1, since OpenLevel throws for id 0.
    OpenLevel(Record().currentLevelId - 1);
}

void CampaignController::OnOpenNextLevelButtonClick()
{
    PlaySound("LevelSelectUpSound");
    isAutoAdvanceOn = false;
    OpenNextLevel();
}

void CampaignController::OnOpenPrevLevelButtonClick()
{
    PlaySound("LevelSelectDownSound");
    OpenPrevLevel();
}

void CampaignController::UpdateLevelButtons()
{
    const int levelId = Record().currentLevelId;
    const LevelDownloader* next = GetLevelDownloader(levelId + 1);
    isNextLevelEnabled = next && next->IsOpen;
    // The first level of a campaign has no way back, even when an earlier campaign exists.
    isPrevLevelEnabled = NumberInCampaign(levelId) > 1;
}

void CampaignController::OnLevelComplete()
{
    const int levelId = Record().currentLevelId;
    LevelDownloader* next = GetLevelDownloader(levelId + 1);
    // Opening the next level also tells whether this is the first win: it was closed before then
    // and is open on a replay. The last level has no next one, so its own completion is read,
    // which must happen before it is set below.
    const bool isFirstCompletion =
        next ? !std::exchange(next->IsOpen, true) : !currentLevel->IsObjectiveComplete();
    currentLevel->SetObjectiveComplete(true);
    if (isFirstCompletion) {
        UpdateLevelButtons();
        AnalyticsEvents::complete_level.Raise(levelId);
        if (const EnemyTemplate* boss = GetLevelBoss(currentLevel->level)) {
            // The reward becomes pending here, ahead of the save at the end.
            bossRewardScreen->Open(boss->enemyName, boss->killReward);
        } else {
            // Takes the opening banner away, so that the two do not overlap.
            levelBeginAnimation->setVisible(false);
            ShowBanner(*levelCompleteAnimation);
        }
        // Comes after the next level was opened, because the income follows the furthest open
        // level.
        UpdateCoinsProduction();
    }
    SaveData::Instance()->Save();
}

void CampaignController::OnLevelFail()
{
    if (!currentLevel)
        return;
    // The first level of a campaign is cleared and started over instead of falling back into the
    // campaign before.
    if (NumberInCampaign(currentLevel->level.id) == 1) {
        currentLevel->Clear();
        OpenLevel(currentLevel->level.id);
    } else {
        OpenPrevLevel();
    }
    SaveData::Instance()->Save();
}

LevelDownloader* CampaignController::GetLevelDownloader(int levelId)
{
    // Ids start at 1 and positions at 0, so level 1 is at position 0. An id outside the range
    // gives null, which callers use to test for a neighbouring level.
    return levelId >= 1 && levelId <= std::ssize(levels) ? &levels[levelId - 1] : nullptr;
}

LevelController* CampaignController::GetCurrentLevelController()
{
    return currentLevel ? currentLevel->Battle() : nullptr;
}

const EnemyTemplate* CampaignController::GetLevelBoss(const CampaignLevel& level)
{
    if (level.objective != ObjectiveType::KILL_BOSS)
        return nullptr;
    if (const EnemyPack* pack = level.levelTemplate ? level.levelTemplate->BossPack() : nullptr)
        return pack->Boss();
    // Reached when a boss level has no template or no boss pack. The null then gives its
    // completion the ordinary banner instead of a reward.
    Log::Error(fmt::format("Level {} Boss is missing.", level.id));
    return nullptr;
}

int CampaignController::TapToAttackLevel() const
{
    const int lastRow = static_cast<int>(GameDesign::TAP_TO_ATTACK.value().size()) - 1;
    // Keeps a saved level within the table: with 20 rows, 25 becomes 19, the last row.
    return std::clamp(Record().tapToAttackLevel, 0, lastRow);
}

void CampaignController::PlaySound(std::string_view name)
{
    AudioManager::Instance()->PlaySound(name);
}

void CampaignController::PlayRandomSound(std::string_view name)
{
    AudioManager::Instance()->PlayRandomSound(name);
}

void CampaignController::OnFrame()
{
    if (!isLevelShown)
        return;
    LevelController& battle = *currentLevel->Battle();
    // Copied on each frame, so a change of the switch reaches the battle before its next update.
    battle.autoAdvanceOnObjectiveComplete = isAutoAdvanceOn;
    battle.Update(FrameTime());
    // Looks the battle up again through currentLevel, so it shows the level that is current after
    // the update.
    UpdateObjectiveDisplay();
}

void CampaignController::UpdateObjectiveDisplay()
{
    const LevelController& battle = *currentLevel->Battle();
    // The texts are made anew only when the kill count or the completion has changed, not on each
    // frame.
    if (!shownObjective.Changed(battle.TargetEnemiesKilled(), battle.IsObjectiveComplete))
        return;
    objectiveDisplay = battle.ObjectiveText();
    // At least 1, so that a level without a kill goal does not divide by zero. With a goal of 20,
    // 5 kills give 0.25; a completed objective shows 1 whatever the count.
    const auto goal = static_cast<float>(std::max(battle.Prefab().enemiesToKill, 1));
    objectiveProgress =
        battle.IsObjectiveComplete ? 1 : static_cast<float>(battle.TargetEnemiesKilled()) / goal;
}

// No save holds the prizes that still lie on the field.
void CampaignController::OnQuit()
{
    if (!currentLevel || currentLevel->Battle()->Prizes().empty())
        return;
    // Cleared before saving, so that whatever the clearing changes goes into the save.
    currentLevel->Clear();
    SaveData::Instance()->Save();
}

void CampaignController::OnDestroy()
{
    // Undoes the stop in Open, in case the controller goes while the campaign is open.
    CurrencyController::Instance()->StartCurrencyProduction();
    // The view lets go of its battle before the levels are destroyed, or it would be left pointing
    // at one that is gone.
    battleView->Show(nullptr);
    currentLevel = nullptr;
    // With the levels go their downloads.
    levels.clear();
}

#pragma once

#include "engine/time/Time.h"
#include "workshop/team/CampaignTeam.h"
#include "workshop/team/CampaignTutorialStatus.h"

#include <optional>
#include <vector>

struct TimeWarpRecord {
    // A new player's first free warp is due at once.
    DateTime nextFreeWarpGiveawayTime;
    std::optional<DateTime> timeWarpBanStartTime;
    // Oldest first.
    std::vector<DateTime> adWatchTimes;
};

struct DailyRewardRecord {
    int giveawayPrizeIndex = 0;
    std::optional<DateTime> lastDailyRewardGiveawayTime;
};

struct BlitzRecord {
    int previousAttemptTaps = 0;
    std::optional<DateTime> prevBlitzTime;
};

// The free spins of the roulette.
struct FreeSpin {
    int Value = 1;
};

struct PrestigeManager {
    int prestigeTimes = 0;
};

struct StarterPackRecord {
    bool IsStarterPackAvailable = false;
    std::optional<DateTime> promotionStartTime;
};

// Read when the campaign's root is created, and written only while it exists.
struct CampaignRecord {
    // When the campaign was last opened or closed. It starts as the time of the previous run's last save.
    std::optional<DateTime> lastTimeOffline;
    bool isFirstActivation = true;
    int tapToAttackLevel = 0;
    int currentLevelId = -1;
    DateTime nextFreeWarpGiveawayTime;
};

// What the save keeps for the game's windows, as a new player has it.
struct SavedRecords {
    static constexpr int TUTORIAL_STEP_COUNT = 4;

    bool IsTutorialFinished() const { return tutorialStep >= TUTORIAL_STEP_COUNT; }

    int tutorialStep = 0;
    // -1 until the review prompt has started.
    int reviewFlowStep = -1;
    bool isSurveyCompleted = false;
    TimeWarpRecord timeWarp;
    DailyRewardRecord dailyReward;
    BlitzRecord blitz;
    FreeSpin freeSpin;
    PrestigeManager prestige;
    StarterPackRecord starterPack;
    CampaignTeam team;
    CampaignTutorialStatus campaignTutorial;
    CampaignRecord campaign;
};

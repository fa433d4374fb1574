#pragma once

// How far the campaign's tutorial has come: 0 before it, 1 to 7 during it, 8 when it is finished.
struct CampaignTutorialStatus {
    static constexpr int TUTORIAL_STEPS_COUNT = 7;

    bool IsTutorialFinished() const { return currentTutorialStep > TUTORIAL_STEPS_COUNT; }

    int currentTutorialStep = 0;
};

/*
 * Puts the tutorial in front of the normal level update: until the status reads finished, a frame
 * only refreshes the objective.
 */
#pragma once

#include "campaign/battle/LevelController.h"
#include "workshop/team/CampaignTutorialStatus.h"

// The first level. No enemy comes until the campaign's tutorial is finished.
class TutorialLevelController : public LevelController {
public:
    static constexpr int LEVEL_ID = 1;

    TutorialLevelController(const LevelTemplate& prefab, const BattleContext& context,
                            const CampaignTutorialStatus& status)
        : LevelController(prefab, context), status(status)
    {
    }

private:
    void UpdateLevel(float frameTime) override
    {
        if (status.IsTutorialFinished())
            LevelController::UpdateLevel(frameTime);
        else
            UpdateObjective();
    }

    // Read anew in every update, so a finished tutorial takes effect without a new controller. The
    // status must outlive this level.
    const CampaignTutorialStatus& status;
};

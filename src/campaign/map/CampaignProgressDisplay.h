#pragma once

#include "engine/scene/Component.h"

#include <algorithm>

// The way through one campaign, with a milestone at each boss.
class CampaignProgressDisplay : public Component {
    Q_OBJECT
    QML_ELEMENT

    STATE(int, currentLevel)
    STATE(int, reachedMilestones)
    // The one whose boss is described.
    STATE(int, selectedMilestone)

public:
    static constexpr int MILESTONES = 5;
    static constexpr int LEVELS_PER_MILESTONE = 10;

    void SetCurrentLevel(int level)
    {
        currentLevel = level;
        reachedMilestones = level / LEVELS_PER_MILESTONE;
        Select(reachedMilestones);
    }

    Q_INVOKABLE void Select(int milestone) { selectedMilestone = std::min(milestone, MILESTONES - 1); }
};

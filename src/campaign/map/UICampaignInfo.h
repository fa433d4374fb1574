#pragma once

#include "campaign/map/CampaignProgressDisplay.h"

// The card of one campaign. It takes the player's progress each time the map is shown.
class UICampaignInfo : public Component {
    Q_OBJECT
    QML_ELEMENT

    // From 0.
    SCENE_DATA(int, campaignId)
    SCENE_DATA(CampaignProgressDisplay*, progressDisplay)

    STATE(bool, isOpen)
    // It holds the level that the player has come to.
    STATE(bool, isCurrent)
    STATE(QString, progressText)
    STATE(QString, buttonText)

private:
    void OnEnable() override;
};

#pragma once

#include "engine/scene/Scene.h"
#include "workshop/links/CampaignEntryLink.h"

// The campaign's entry on the workshop screen: closed, leading into the tutorial, or open.
class CampaignActivator : public Component, public CampaignEntryLink, public Single<CampaignActivator> {
    Q_OBJECT
    QML_ELEMENT

    // Once true, these two stay so until they are reset.
    STATE(bool, isCampaignOpen)
    STATE(bool, isCampaignTutorialComplete)
    // While the vehicle of an event is shown.
    STATE(bool, isHidden)

public:
    // One of the player's vehicles is more than a tenth built.
    static bool CheckCampaignRequirements();
    static bool CheckCampaignTutorialCompletion();

    bool IsCampaignOpen() const override { return isCampaignOpen; }
    bool IsCampaignTutorialDue() const override;
    void ResetCampaignOpen() override { isCampaignOpen = false; }
    // After another save has been loaded.
    void RecheckCampaignOpen();

private:
    void OnFrame() override;
};

#pragma once

// The campaign's entry on the workshop screen.
class CampaignEntryLink {
public:
    virtual ~CampaignEntryLink() = default;

    virtual bool IsCampaignOpen() const { return false; }
    // Closes the entry until its requirement is met again.
    virtual void ResetCampaignOpen() {}
    // The campaign's requirement is met and its tutorial is not finished, so other windows keep out of the
    // way.
    virtual bool IsCampaignTutorialDue() const { return false; }
};

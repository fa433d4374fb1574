#pragma once

// The campaign's root, which exists once the campaign has been opened in this run. Its saved fields are in
// SavedState.
class CampaignLink {
public:
    virtual ~CampaignLink() = default;

    virtual bool IsOpen() const { return false; }
    virtual void Close() {}
    virtual void OpenCampaignOfflineEarningsWindow() {}
    // The root's share of SavedState::ResetCampaign, which is what a prestige calls.
    virtual void ResetCampaign() {}

    // The number of completed levels. Setting it opens the levels and sets the coins' production.
    virtual int Progress() const { return 0; }
    virtual void SetProgress(int /*completedLevels*/) {}
};

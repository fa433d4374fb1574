#pragma once

#include "workshop/offline/UIOfflineEarnings.h"

// The coins that were earned while the campaign was closed or the game was away.
class UICampaignOfflineEarnings : public UIOfflineEarnings {
    Q_OBJECT
    QML_ELEMENT

public:
    void OnCloseClicked() override;

private:
    void OnAdWatched() override;
    void OnOfflineBoostBuy() override;
};

/*
 * Plays the coin shower when the window is closed, its advertisement has been watched or its boost
 * bought, then hands on to the base class for the rest.
 */
#include "campaign/income/UICampaignOfflineEarnings.h"

#include "campaign/income/CoinShower.h"
#include "core/analytics/AnalyticsEvents.h"

void UICampaignOfflineEarnings::OnCloseClicked()
{
    PlayCoinShower();
    UIOfflineEarnings::OnCloseClicked();
}

void UICampaignOfflineEarnings::OnAdWatched()
{
    AnalyticsEvents::ad_watched.Raise("campaign_offline_coins_x2");
    PlayCoinShower();
    UIOfflineEarnings::OnAdWatched();
}

void UICampaignOfflineEarnings::OnOfflineBoostBuy()
{
    PlayCoinShower();
    UIOfflineEarnings::OnOfflineBoostBuy();
}

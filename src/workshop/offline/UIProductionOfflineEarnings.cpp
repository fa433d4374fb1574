/*
 * Opens the offline earnings window when the startup reports earnings, and adds a sound, an
 * animation and analytics events to the ways of being paid. Each payment handler plays the
 * animation before it calls its base method, because the base method pays and closes.
 */
#include "workshop/offline/UIProductionOfflineEarnings.h"

#include "core/analytics/AnalyticsEvents.h"
#include "engine/sound/AudioManager.h"
#include "workshop/animations/AnimationPool.h"
#include "workshop/startup/Init.h"

void UIProductionOfflineEarnings::OnCreate()
{
    // The leading :: is needed, since plain Init means the inherited method here. Without an
    // instance nothing is listened to.
    if (::Init* startUp = ::Init::Instance())
        Listen(startUp->OnOfflineEarningsDue, &UIOfflineEarnings::OpenOfflineEarningsWindow);
}

void UIProductionOfflineEarnings::OnCloseClicked()
{
    PlayAnimation();
    UIOfflineEarnings::OnCloseClicked();
}

void UIProductionOfflineEarnings::OnAdWatched()
{
    AnalyticsEvents::ad_watched_offline_x2.Raise();
    PlayAnimation();
    UIOfflineEarnings::OnAdWatched();
}

void UIProductionOfflineEarnings::OnOfflineBoostBuy()
{
    AnalyticsEvents::buy_offline_x4.Raise();
    PlayAnimation();
    UIOfflineEarnings::OnOfflineBoostBuy();
}

void UIProductionOfflineEarnings::PlayAnimation()
{
    AudioManager::Instance()->PlaySound("MoneyEarnSound");
    for (const Currency* currency : currencies) {
        // A currency without earnings sends no icons, though the sound above is played once in any
        // case.
        if (currency->OfflineAmount == BigNumber::ZERO)
            continue;
        moneyEarnAnimation->SetCurrencyIcon(currency->FlowAnimationIcon());
        // Drawn under the windows, so that the next one to come is not covered.
        moneyEarnAnimation->EmitInstance(AnimationPool::Instance()->LayerFor(*moneyEarnAnimation));
    }
}

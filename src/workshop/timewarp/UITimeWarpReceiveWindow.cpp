#include "workshop/timewarp/UITimeWarpReceiveWindow.h"

#include "core/numbers/MathUtils.h"
#include "engine/sound/AudioManager.h"
#include "workshop/animations/AnimationPool.h"
#include "workshop/save/SaveData.h"

#include <fmt/format.h>

void UITimeWarpReceiveWindow::Open(Currency& earnedCurrency, const BigNumber& earned, int seconds)
{
    // Closing credits one currency only, so what waits in another is credited now. The window stays open,
    // and so keeps its place before the windows that wait.
    if (isOpen && currency != &earnedCurrency)
        Credit();

    currency = &earnedCurrency;
    earnings = earned;
    earningsText = MathUtils::PrefixBigNumber(earnings);
    timeWarpText = fmt::format("You used {} second timewarp and got", seconds);
    currencyIcon = currency->Icon();
    AudioManager::Instance()->PlaySound("BuyUpgradeCompleteSound");
    currency->PendingAmount += earnings;
    isOpen = true;
}

void UITimeWarpReceiveWindow::Open(Currency& earnedCurrency, int seconds)
{
    Open(earnedCurrency, earnedCurrency.CalculateTimeWarp(seconds), seconds);
}

void UITimeWarpReceiveWindow::Close()
{
    if (!isOpen)
        return;
    isOpen = false;
    Credit();
}

void UITimeWarpReceiveWindow::Credit()
{
    currency->Add(std::exchange(currency->PendingAmount, BigNumber::ZERO));
    SaveData::Instance()->Save();
    AnimationPool::Instance()->PlayCurrencyFlowAnimation(currency->FlowAnimationIcon());
}

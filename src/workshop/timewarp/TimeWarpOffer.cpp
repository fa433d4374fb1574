/*
 * Works out what a warp of the given duration earns in the offered currency, and keeps the amount
 * for the receive window.
 */
#include "workshop/timewarp/TimeWarpOffer.h"

#include "core/numbers/MathUtils.h"
#include "workshop/timewarp/UITimeWarpReceiveWindow.h"

void TimeWarpOffer::Init(Currency& offeredCurrency)
{
    currency = &offeredCurrency;
    currencyIcon = currency->Icon();
    warpIcon = currency->TimewarpButtonIcon();
    spanText = MathUtils::FormatTime(std::chrono::seconds(duration));
    UpdateEarnings();
}

void TimeWarpOffer::UpdateEarnings()
{
    // The offer may be shown before Init has given it a currency; Init then updates the earnings
    // itself.
    if (!currency)
        return;
    earnings = currency->CalculateTimeWarp(duration);
    earningsText = MathUtils::PrefixBigNumber(earnings);
}

void TimeWarpOffer::OpenReceiveWindow()
{
    UITimeWarpReceiveWindow::Instance()->Open(*currency, earnings, duration);
}

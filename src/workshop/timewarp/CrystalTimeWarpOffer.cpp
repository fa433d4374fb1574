/*
 * Takes the payment before it opens the receive window and saves; a refused payment ends the click
 * there.
 */
#include "workshop/timewarp/CrystalTimeWarpOffer.h"

#include "workshop/economy/CrystalPurchase.h"
#include "workshop/save/SaveData.h"

void CrystalTimeWarpOffer::OnBuyButtonClick()
{
    RequireCurrency();
    if (!CrystalPurchase::Pay(cost, SpendingReason(), [this] { ReportPurchase(); }))
        return;
    OpenReceiveWindow();
    SaveData::Instance()->Save();
}

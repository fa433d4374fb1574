/*
 * Adds the campaign's purchase event and spending reason to a crystal offer, and leaves the sale
 * itself to the base class.
 */
#pragma once

#include "core/analytics/AnalyticsEvents.h"
#include "workshop/timewarp/CrystalTimeWarpOffer.h"

// One of the campaign's warps for crystals.
class UIBuyCampaignTimeWarpButton : public CrystalTimeWarpOffer {
    Q_OBJECT
    QML_ELEMENT

    void ReportPurchase() override { AnalyticsEvents::buy_campaign_timewarp.Raise(duration); }
    std::string SpendingReason() const override { return "buy_campaign_timewarp"; }
};

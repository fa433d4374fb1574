#pragma once

#include "engine/scene/Component.h"
#include "workshop/links/AnalyticsLinks.h"

// Tells the analytics service what the player does and what advertisements earn.
class FirebaseAnalyticsManager : public Component, public AnalyticsSenderLink {
    Q_OBJECT
    QML_ELEMENT

public:
    void InitAnalytics() override;
};

// Tells the attribution service what the player does.
class AppsFlyerObject : public Component, public AttributionSenderLink {
    Q_OBJECT
    QML_ELEMENT

public:
    void InitAnalytics() override;
};

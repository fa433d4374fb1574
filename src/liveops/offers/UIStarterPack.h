#pragma once

#include "engine/scene/Scene.h"
#include "workshop/links/StarterPackLink.h"

#include <optional>

// A pack that is on sale once, for two days from the end of the campaign's tutorial. The save keeps the sale.
class UIStarterPack : public Component, public StarterPackLink {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int crystals MEMBER STARTER_PACK_CRYSTALS CONSTANT)
    Q_PROPERTY(QString cashText MEMBER STARTER_PACK_CASH CONSTANT)
    Q_PROPERTY(QString coinsText MEMBER STARTER_PACK_COINS CONSTANT)

    STATE(bool, isOnSale)

public:
    static constexpr const char* STARTER_PACK_VERSION_PREF = "starter_pack_version";
    static constexpr int STARTER_PACK_CRYSTALS = 100;
    static constexpr const char* STARTER_PACK_CASH = "100M";
    static constexpr const char* STARTER_PACK_COINS = "10M";
    static constexpr TimeSpan PROMOTION_DURATION = 48h;
    static constexpr int PACK_VERSION = 1;

    static bool IsStarterPackAvailable();
    // Stays set after the sale.
    static std::optional<DateTime> PromotionStartTime();
    static TimeSpan TimeRemaining();

    void StartPromotion() override;
    Q_INVOKABLE void OnStarterPackBought();

private:
    void OnCreate() override { InitVersion(); }
    void OnFrame() override;

    static void InitVersion();
};

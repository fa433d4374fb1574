#pragma once

#include "engine/scene/Scene.h"
#include "liveops/offers/UIDynamicProduct.h"
#include "liveops/offers/UserOfferHistory.h"

// The timed offer in the store: what it holds, how long it lasts, and its buy button.
class UIDynamicOfferPanel : public Component, public Single<UIDynamicOfferPanel> {
    Q_OBJECT
    QML_ELEMENT

    SCENE_DATA(UIDynamicProduct*, _cashProduct)
    SCENE_DATA(UIDynamicProduct*, _crystalsProduct)
    SCENE_DATA(UIDynamicProduct*, _coinsProduct)
    SCENE_DATA(UIDynamicProduct*, _timewarpProduct)
    SCENE_DATA(UIDynamicProduct*, _battleTimewarpProduct)
    SCENE_DATA(UIDynamicProduct*, _boost2Product)
    SCENE_DATA(UIDynamicProduct*, _boost4Product)
    SCENE_DATA(UIDynamicProduct*, _boost6Product)
    SCENE_DATA(UIDynamicProduct*, _boost8Product)
    SCENE_DATA(UIDynamicProduct*, _boost10Product)
    SCENE_DATA(UIDynamicProduct*, _spinsProduct)
    SCENE_DATA(int, backgroundCount, 1)

    STATE(bool, isShown)
    STATE(int, shownBackground)
    STATE(int, priceId)
    STATE(QString, _discountText)
    STATE(QString, _timeLeftText)
    STATE(double, _timeLeftSlider)

public:
    static std::string GetTimeLeftText(TimeSpan left);
    static std::string FormatLong(const Decimal& amount);
    static std::string GetDiscountText(float discount);

    // Shows the running offer, or starts one if its time has come.
    void Init();
    void StartNewOffer();
    void Hide() { isShown = false; }

    bool CanStartNewOffer() const;
    // Puts the running offer on show, if there is one that has not been bought.
    bool HasActiveOffer();
    void SetOffer(const UserOfferHistoryItem& entry);
    // Right even while the store is closed and the panel gets no frames.
    bool IsOnSale() const { return isShown && Elapsed() <= _offerTime; }

    Q_INVOKABLE void PurchaseCompleted();

    GenericGameEvent<UserOfferHistoryItem> OnBuy;
    // An offer has been put on show in this run.
    bool HasOffer = false;
    bool initialized = false;

private:
    void OnFrame() override;

    TimeSpan Elapsed() const { return Now() - _offerStarted; }
    void ReadTiming();
    void ShowTimeLeft();

    DateTime _offerStarted;
    TimeSpan _offerTime{};
    TimeSpan _cooldownTime{};
    Memo<std::chrono::seconds> shownTimeLeft;
};

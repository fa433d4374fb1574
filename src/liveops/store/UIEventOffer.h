#pragma once

#include "engine/scene/Component.h"

struct EventData;

// The event's bundle of every currency, on sale in the store until the event ends.
class UIEventOffer : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString cashText MEMBER PURCHASE_CASH CONSTANT)
    Q_PROPERTY(QString coinsText MEMBER PURCHASE_COINS CONSTANT)
    Q_PROPERTY(int crystals MEMBER PURCHASE_CRYSTALS CONSTANT)

    STATE(bool, isShown)
    STATE(QString, _titleText)
    STATE(QString, _background)
    STATE(QString, _currencyIcon)
    STATE(QString, _currencyText)
    STATE(QString, _timeLeftText)
    // The share of the event that has passed.
    STATE(double, _timeLeftFill)

public:
    static constexpr const char* PURCHASE_CASH = "100M";
    static constexpr const char* PURCHASE_COINS = "10M";
    static constexpr const char* PURCHASE_EVENT_CURRENCY = "100M";
    static constexpr int PURCHASE_CRYSTALS = 100;
    // The last event whose offer was bought, by its id and start: each event sells it once.
    static constexpr const char* BOUGHT_OFFER_EVENT = "event_offer_bought";

    // Does not show an offer that was bought already.
    void Show(const EventData& data);
    void Close() { isShown = false; }
    Q_INVOKABLE void PurchaseCompleted();

private:
    void OnFrame() override;

    const EventData* _data = nullptr;
    Memo<std::chrono::seconds> shownTimeLeft;
};

#pragma once

#include "core/currency/Currency.h"
#include "engine/scene/Component.h"
#include "workshop/ads/UIWatchAdButton.h"

#include <vector>

// Pays what was earned while away: once when it is closed, twice for an advertisement, four times for
// crystals. A kind of it adds its own sounds and reports; its view holds an OfflineEarningsDialog.
class UIOfflineEarnings : public Component {
    Q_OBJECT
    QML_ELEMENT

    SCENE_DATA(UIWatchAdButton*, watchAdButton)
    SCENE_DATA(int, buyPrice, 5)

    STATE(bool, isOpen)
    STATE(QString, awayTimeText)
    STATE(QString, buyText)

public:
    // An absence of up to this long is paid without the window.
    static constexpr TimeSpan MIN_OFFLINE_TIME = 1min;

    virtual void Init();

    // What is not paid now, during a tutorial for instance, stays in the currencies for a later window.
    void OpenOfflineEarningsWindow(std::vector<Currency*> earningCurrencies);
    void CloseOfflineEarningsWindow();
    // Whether it has been closed, or has declined to open, at least once.
    bool Closed() const { return closed; }

    void UpdateVisuals();

    Q_INVOKABLE void OnBuyClick();
    Q_INVOKABLE virtual void OnCloseClicked() { Pay(1); }

protected:
    virtual void OnAdWatched() { Pay(2); }
    // The crystals have been taken.
    virtual void OnOfflineBoostBuy() { Pay(4); }

    std::vector<Currency*> currencies;

private:
    void Pay(int multiplier);

    bool initialized = false;
    bool closed = false;
};

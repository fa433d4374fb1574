#pragma once

#include "engine/scene/Scene.h"
#include "workshop/ads/UIWatchAdButton.h"
#include "workshop/boosts/UIBoostButton.h"
#include "workshop/boosts/UITopBarBoostIndicator.h"

#include <QEasingCurve>
#include <QQmlComponent>

// The boosts of the shown currency. The first button is the free boost's, which is given away from time to
// time and otherwise costs an advertisement.
class UIBoostWindow : public Component, public Single<UIBoostWindow> {
    Q_OBJECT
    QML_ELEMENT

    // Of the boost that ends last.
    Q_PROPERTY(BoostCountdown* countdown READ Countdown CONSTANT FINAL)

    SCENE_DATA(UIWatchAdButton*, watchAdButton)
    SCENE_DATA(UITopBarBoostIndicator*, topBarBoostIndicator)
    SCENE_DATA(QQuickItem*, boostIconSource)
    SCENE_DATA(QQmlComponent*, flyingIconPrefab)
    SCENE_DATA(float, animDuration, 1)
    SCENE_DATA(QEasingCurve, animCurve, QEasingCurve::InOutQuad)

    STATE(bool, isOpen)
    STATE(bool, isGiveawayShown)
    STATE(QString, openBoostWindowButtonIcon)
    STATE(QString, freeBoostIcon)
    STATE(QString, freeBoostDescription)

public:
    // Counted from when the free boost was last started.
    static constexpr TimeSpan FREE_BOOST_GIVEAWAY_TIME = 48h;

    void Init(Currency& shownCurrency);

    Q_INVOKABLE void OpenBoostWindow() { isOpen = true; }
    Q_INVOKABLE void CloseBoostWindow() { isOpen = false; }
    Q_INVOKABLE void OnGiveAwayButtonClick();

    bool IsFreeBoostAvailable() const;

    BoostCountdown* Countdown() { return &countdown; }

private:
    void OnCreate() override;
    void OnFrame() override;

    void UpdateBoostTimeLeft();
    void OnAdWatched();
    void DoIconAnimation();

    Currency* currency = nullptr;
    BoostCountdown countdown;
};

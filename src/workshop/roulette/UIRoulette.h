#pragma once

#include "core/boosts/UserBoost.h"
#include "engine/chance/WeightedChooser.h"
#include "engine/scene/Scene.h"
#include "workshop/ads/UIWatchAdButton.h"
#include "workshop/animations/SimpleEmitObject.h"
#include "workshop/roulette/WheelSpin.h"

#include <array>
#include <optional>

// The prize wheel. A spin's prize is drawn when it starts and granted when the wheel has stopped on it.
class UIRoulette : public Component, public Single<UIRoulette> {
    Q_OBJECT
    QML_ELEMENT

    // [{prizeType, prizeAmount, weight}]: equal segments, clockwise, the first one at the top.
    SCENE_DATA(QVariantList, prizes)
    SCENE_DATA(int, spinCost)
    SCENE_DATA(float, spinSpeedUpAnimationDuration)
    // Of one loop.
    SCENE_DATA(float, spinAnimationDuration)
    SCENE_DATA(int, spinLoops)
    SCENE_DATA(float, spinSlowDownAnimationDuration)
    SCENE_DATA(UIWatchAdButton*, watchAdButton)
    SCENE_DATA(SimpleEmitObject*, crystalsAnimation)

    STATE(bool, isOpen)
    STATE(bool, isSpinning)
    STATE(int, shownFreeSpins)
    STATE(double, wheelAngle)
    // The segment on which the wheel rests after a spin, or -1.
    STATE(int, wonSegment, -1)

public:
    enum PrizeType { SPINS, BOOST_X2, BOOST_X4, BOOST_X6, TIME_WARP, CRYSTALS };
    Q_ENUM(PrizeType)

    struct Prize {
        PrizeType prizeType = SPINS;
        // Spins, crystals or seconds of time warp.
        int prizeAmount = 0;
        int segment = 0;
    };

    static constexpr BoostId BOOST_ID_X2_S30 = 1;
    static constexpr BoostId BOOST_ID_X4_S30 = 2;
    static constexpr BoostId BOOST_ID_X6_S30 = 3;

    static int FreeSpins();
    void SetFreeSpins(int count);
    void AddFreeSpins(int count);

    Q_INVOKABLE void OpenRouletteWindow() { isOpen = true; }
    Q_INVOKABLE void CloseRouletteWindow() { isOpen = false; }

    // Neither does anything while the wheel turns.
    Q_INVOKABLE void Spin();
    Q_INVOKABLE void OnBuyClick();

    // Throws std::out_of_range for an unknown type of prize.
    void OnSpinComplete(const Prize& prize);

Q_SIGNALS:
    void boostWon(int multiplier);

private:
    struct RunningSpin {
        WheelSpin course;
        Prize prize;
        double time = 0;
    };

    void OnCreate() override;
    void OnFrame() override;

    void UpdateVisuals();
    void OnAdWatched();
    void FinishSpin();
    // Both answer the prize's name in the analytics.
    std::string Grant(const Prize& prize);
    std::string GrantBoost(BoostId id);
    UserBoost& GetBoost(BoostId id);

    std::array<UserBoost, 3> shortBoosts{
        {{BOOST_ID_X2_S30, 2, 30s}, {BOOST_ID_X4_S30, 4, 30s}, {BOOST_ID_X6_S30, 6, 30s}}};
    WeightedChooser<Prize> randomizer;
    std::optional<RunningSpin> spin;
};

/*
 * Declares four kinds of daily prize as QML components that differ in their scene data and in what
 * Grant does, while the claim itself stays with UIDailyReward.
 */
#pragma once

#include "workshop/daily/UIDailyReward.h"

// Boosts for the cash inventory.
class UIDailyRewardBoost : public UIDailyReward {
    Q_OBJECT
    QML_ELEMENT

    SCENE_DATA(int, amount, 1)
    SCENE_DATA(int, boostId)

    STATE(QString, boostIcon)
    STATE(QString, multiplierText)

private:
    void OnCreate() override;
    void Grant() override;
};

// Crystals, added to the player's balance with a flow animation.
class UIDailyRewardCrystals : public UIDailyReward {
    Q_OBJECT
    QML_ELEMENT

    SCENE_DATA(int, amount)

    STATE(QString, amountText)

private:
    void OnCreate() override;
    void Grant() override;
};

// Free spins of the roulette.
class UIDailyRewardSpin : public UIDailyReward {
    Q_OBJECT
    QML_ELEMENT

    SCENE_DATA(int, amount)

private:
    void Grant() override;
};

// Opens the time-warp window for one currency, cash unless the scene names another.
class UIDailyRewardTimeWarp : public UIDailyReward {
    Q_OBJECT
    QML_ELEMENT

    // Seconds.
    SCENE_DATA(int, duration)
    SCENE_DATA(QString, currencyName, "CASH")

    STATE(QString, durationText)

private:
    void OnCreate() override;
    void Grant() override;
};

#pragma once

#include "campaign/battle/BattleContext.h"
#include "campaign/data/Vec2.h"
#include "core/numbers/SerializedBigNumber.h"

#include <optional>

// The coins that an enemy leaves. They lie on the ground, then fly to the counter, and are paid exactly once.
class CoinReward {
public:
    static constexpr float TIME_TO_COLLECT = 10;
    static constexpr float FLIGHT_TIME = 1;

    CoinReward(SerializedBigNumber reward, Vec2 position) : reward(std::move(reward)), position(position) {}

    std::string RewardText() const { return "+" + reward.Text(); }
    // Where it lies, or where its flight began.
    Vec2 Position() const { return position; }
    float Age() const { return age; }
    bool IsFlying() const { return timeFlown.has_value(); }
    float FlightProgress() const { return timeFlown.value_or(0) / FLIGHT_TIME; }
    bool IsCollected() const { return isCollected; }

    void Update(float frameTime, const BattleContext& context);
    void Scroll(float distance);
    // Starts the flight.
    void Collect(BattleHost& host);
    void CollectImmediate(Currency& coins);

private:
    SerializedBigNumber reward;
    Vec2 position;
    float age = 0;
    std::optional<float> timeFlown;
    bool isCollected = false;
};

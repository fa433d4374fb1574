/*
 * Takes a prize from the ground to the counter: it waits, flies, and is paid when the flight ends.
 * Collected prizes stay until their owner erases them.
 */
#include "campaign/battle/CoinReward.h"

#include "campaign/battle/Field.h"
#include "core/currency/Currency.h"

namespace {

constexpr float AUTO_COLLECT_Y = Field::LINE_OF_DEFENSE + 10;

} // namespace

void CoinReward::Update(float frameTime, const BattleContext& context)
{
    age += frameTime;
    if (timeFlown) {
        *timeFlown += frameTime;
        if (*timeFlown >= FLIGHT_TIME)
            CollectImmediate(context.coins);
    } else if (age >= TIME_TO_COLLECT || position.y > AUTO_COLLECT_Y) {
        // Only starts the flight. The time flown begins to grow with the next update.
        Collect(context.host);
    }
}

void CoinReward::Scroll(float distance)
{
    if (!IsFlying())
        position.y += distance;
}

void CoinReward::Collect(BattleHost& host)
{
    if (IsFlying())
        return;
    host.PlaySound("CollectCoinsSound");
    timeFlown = 0;
}

void CoinReward::CollectImmediate(Currency& coins)
{
    // The flag guards the payment, so a second call adds nothing.
    if (!std::exchange(isCollected, true))
        coins.Amount += reward;
}

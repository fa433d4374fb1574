/*
 * Prepares the items of a prize for display and for granting. Each Init works out an icon and a
 * text and hands them to Show together with a function, and nothing is paid until Collect runs
 * that function. An Init that finds nothing to show leaves the function empty.
 */
#include "liveops/events/prizes/UIProgressPrize.h"

#include "core/crystals/CrystalsController.h"
#include "core/numbers/MathUtils.h"
#include "liveops/events/EventTokenManager.h"
#include "workshop/economy/CurrencyController.h"
#include "workshop/timewarp/UITimeWarpReceiveWindow.h"

#include <fmt/format.h>

namespace {

UserBoost* FindBoost(Currency& currency, const Decimal& multiplier)
{
    // The free boost wins over an inventory boost with the same multiplier.
    if (currency.FreeBoost().Multiplier == multiplier)
        return &currency.FreeBoost();
    const std::span<InventoryBoost> boosts = currency.InventoryBoosts();
    const auto found = std::ranges::find(boosts, multiplier, &UserBoost::Multiplier);
    // Points into the currency's own storage, so that the caller can change the count in place;
    // null if no boost matches.
    return found == boosts.end() ? nullptr : &*found;
}

} // namespace

void UIProgressPrize::Collect()
{
    // Keeps no record of having run, so a second call would grant again. UIProgressPrizes guards
    // against that with IsCollected.
    if (grant)
        grant();
}

void UIProgressPrize::Show(const Picture& icon, std::string_view text, std::function<void()> grantItem)
{
    prizeIcon = icon;
    prizeText = text;
    grant = std::move(grantItem);
}

void UIProgressPrizeCrystals::Init(int amount)
{
    Show("crystal", std::to_string(amount),
         [amount] { CrystalsController::Instance()->AddCrystals(amount, "event_progress_prize"); });
}

void UIProgressPrizeTimewarp::Init(int seconds)
{
    Show("time-warp", MathUtils::FormatTime(std::chrono::seconds(seconds)), [seconds] {
        // The currency is looked up on collecting, not when the item is shown.
        UITimeWarpReceiveWindow::Instance()->Open(CurrencyController::Instance()->Cash(), seconds);
    });
}

void UIProgressPrizeBoost::Init(Currency& currency, const Decimal& multiplier, int amount)
{
    UserBoost* boost = FindBoost(currency, multiplier);
    if (!boost)
        return Log::Error("[EVENTS] There is no boost with the multiplier " + multiplier.ToString() + ".");
    const std::string duration = MathUtils::FormatTime(boost->Duration);
    // A single boost shows just its duration; three show "3 x" and the duration.
    Show(currency.GetBoostIcon(multiplier), amount > 1 ? fmt::format("{} x {}", amount, duration) : duration,
         [boost, amount] { boost->Count += amount; });
}

void UIProgressPrizeToken::Init(int tokenId, int amount)
{
    EventTokenManager& manager = *EventTokenManager::Instance();
    if (EventToken* token = manager.FindToken(tokenId))
        return Show(token->Icon, fmt::format("{} tokens", amount),
                    [token, amount] { token->Count += amount; });
    // One that the cloud gave no answer for yet shows when it comes.
    Listen(manager.OnTokenAdded, [this, tokenId, amount](int added) {
        // Tokens with other ids may arrive first. Once the right one does, Init runs again, finds
        // it and shows the item.
        if (added == tokenId)
            Init(tokenId, amount);
    });
}

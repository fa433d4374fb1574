/*
 * Reads the multiplier only when enabled, and shows 9 or more as "MAX".
 */
#include "campaign/map/UICampaignPrestigeIndicator.h"

#include "workshop/economy/CurrencyController.h"

void UICampaignPrestigeIndicator::OnEnable()
{
    constexpr Decimal SHOWN_AS_MAX = 9;
    const Decimal& prestige = CurrencyController::Instance()->Coins().Prestige;
    prestigeText = prestige >= SHOWN_AS_MAX ? "MAX" : "x" + prestige.ToString();
}

#include "campaign/garage/LevelUpOffer.h"

#include <algorithm>

LevelUpOffer LevelUpOffer::For(const VehicleModel& vehicle, int buyAmount, const BigNumber& balance)
{
    const int level = vehicle.CampaignLevel;
    const int room = std::clamp(VehicleModel::MAX_CAMPAIGN_LEVEL - level, 0, MOST_LEVELS_AT_ONCE);
    const auto offerOf = [&](int levels) {
        levels = std::min(levels, room);
        return LevelUpOffer{levels, vehicle.GameDesign.CalculateCampaignLevelsCost(level, level + levels)};
    };
    if (buyAmount != AS_MANY_AS_AFFORDABLE)
        return offerOf(buyAmount);

    // Strides that double while they are paid for and halve when they are not: a sum is dear to work out.
    LevelUpOffer offer = offerOf(1);
    for (int stride = 1; stride > 0 && offer.levels < room && offer.cost < balance;) {
        LevelUpOffer larger = offerOf(offer.levels + stride);
        if (larger.cost > balance) {
            stride /= 2;
        } else {
            offer = std::move(larger);
            stride *= 2;
        }
    }
    return offer;
}

/*
 * Works out upgrade prices, campaign costs and damage from a vehicle's base values and growth
 * factors, and turns part ids into requirements. Campaign costs grow with every level, damage only
 * once in ten. The two requirement methods see just the parts added so far, so derived
 * constructors call them while filling Parts in id order.
 */
#include "vehicles/design/VehicleGameDesign.h"

namespace {

constexpr int LEVELS_PER_DAMAGE_STEP = 10;

// All upgrade prices lie on one ladder: 1.5, 5, 15, 50, 150 and so on.
BigNumber LadderPrice(int rung)
{
    // Even rungs are 1.5 and odd ones 5 times a power of ten: rung 4 is 150, rung 5 is 500.
    return BigNumber(rung % 2 == 0 ? 1.5_dec : 5_dec) * BigInteger::PowerOfTen(rung / 2);
}

int FirstRung(int tankNR)
{
    constexpr std::array FIRST_RUNGS{4, 9, 19};
    constexpr int RUNGS_PER_LATER_VEHICLE = 9;
    // Vehicles 0 to 4 start at rungs 4, 9, 19, 28 and 37.
    return tankNR < 2 ? FIRST_RUNGS.at(tankNR) : FIRST_RUNGS[2] + (tankNR - 2) * RUNGS_PER_LATER_VEHICLE;
}

} // namespace

VehicleGameDesign::VehicleGameDesign(std::string name, VehicleCountry country, ::VehicleType type,
                                     VehicleCategory category)
    : Name(std::move(name)), Country(country), VehicleType(type), Category(category)
{
}

UpgradePrices VehicleGameDesign::CalcUpgradePrizes(int tankNR, int row)
{
    // The last one stays zero.
    UpgradePrices prices;
    // Each row starts one rung above the row before: on vehicle 0, row 1 begins 500, 1500, 5000.
    for (int level = 0; level + 1 < std::ssize(prices); ++level)
        prices[level] = LadderPrice(FirstRung(tankNR) + row + level);
    // The game's very first upgrade is cheaper than its rung.
    if (tankNR == 0 && row == 0)
        prices[0] = 100;
    return prices;
}

BigNumber VehicleGameDesign::CalculateCampaignLevelCost(int level) const
{
    return BaseCampaignLevelCost * BigNumber::Pow(CampaignLevelCostMultiplier, level);
}

BigNumber VehicleGameDesign::CalculateCampaignLevelsCost(int startLevel, int endLevel) const
{
    const BigNumber multiplier = CampaignLevelCostMultiplier;
    BigNumber sum;
    BigNumber power;
    // Adds the costs of levels startLevel + 1 to endLevel: from 2 to 4 it pays for levels 3 and 4.
    // An empty range costs zero.
    for (int level = startLevel; level < endLevel; ++level) {
        // Pow truncates after each multiplication, so going on from the level before gives the same digits.
        const bool goesOn = level > startLevel && level >= 0;
        power = goesOn ? power * multiplier : BigNumber::Pow(multiplier, level + 1);
        sum += BaseCampaignLevelCost * power;
    }
    return sum;
}

int VehicleGameDesign::CalculateNextUpgradeLevel(int currentLevel)
{
    // Finds the next level at which CalculateCampaignDamage steps up: 0 and 8 give 9, while 9
    // gives 19.
    return ((currentLevel + 1) / LEVELS_PER_DAMAGE_STEP + 1) * LEVELS_PER_DAMAGE_STEP - 1;
}

BigNumber VehicleGameDesign::CalculateCampaignDamage(int level, const std::string& gunId) const
{
    if (!BaseCampaignDamage.contains(gunId) || !UpgradeDamageIncrease.contains(gunId))
        throw std::out_of_range(Name + " has no campaign damage for the gun " + gunId + ".");
    return BaseCampaignDamage.at(gunId) *
           BigNumber::Pow(UpgradeDamageIncrease.at(gunId), (level + 1) / LEVELS_PER_DAMAGE_STEP);
}

BigNumber VehicleGameDesign::CalculateUltimateDamage(int level) const
{
    if (level < UltimateOpenLevel)
        return BigNumber::ZERO;
    // Steps count from the opening level, so the first ten levels deal the base damage.
    return BaseUltimateDamage *
           BigNumber::Pow(UltimateDamageIncrease, (level - UltimateOpenLevel) / LEVELS_PER_DAMAGE_STEP);
}

PartRequirement VehicleGameDesign::Require(int partId, int stage) const
{
    // Ids count from 1. An id whose part has not been added yet makes at throw.
    return {Parts.at(partId - 1).get(), stage};
}

PartRequirements VehicleGameDesign::RequireAllFinished() const
{
    PartRequirements requirements;
    for (const auto& part : Parts)
        requirements.push_back({part.get(), part->StagesCount});
    return requirements;
}

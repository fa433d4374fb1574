#pragma once

#include "vehicles/design/VehiclePartGameDesign.h"
#include "vehicles/design/VehicleType.h"

#include <map>

// The fixed numbers of one vehicle, and those that the campaign document gives it.
class VehicleGameDesign {
public:
    // The campaign level from which the special attack is available.
    static constexpr int UltimateOpenLevel = 49;

    VehicleGameDesign(std::string name, VehicleCountry country, ::VehicleType type, VehicleCategory category);
    VehicleGameDesign(const VehicleGameDesign&) = delete;
    virtual ~VehicleGameDesign() = default;

    // The vehicle and the part both count from 0.
    static UpgradePrices CalcUpgradePrizes(int tankNR, int row);

    // The coins for reaching a level from the one below, and for going from one level to another.
    BigNumber CalculateCampaignLevelCost(int level) const;
    BigNumber CalculateCampaignLevelsCost(int startLevel, int endLevel) const;
    // The next level at which the guns' damage grows.
    static int CalculateNextUpgradeLevel(int currentLevel);
    // Throws std::out_of_range for a gun that the campaign document did not give.
    BigNumber CalculateCampaignDamage(int level, const std::string& gunId) const;
    BigNumber CalculateUltimateDamage(int level) const;

    const std::string Name;
    const VehicleCountry Country;
    const ::VehicleType VehicleType;
    const VehicleCategory Category;
    BigNumber PriceMoney;
    BigNumber PriceCoins;
    // In build order.
    std::vector<std::unique_ptr<const VehiclePartGameDesign>> Parts;

    // From the campaign document. The two maps go by gun id.
    BigNumber BaseCampaignLevelCost;
    double CampaignLevelCostMultiplier = 0;
    std::map<std::string, BigNumber> BaseCampaignDamage;
    std::map<std::string, BigNumber> UpgradeDamageIncrease;
    ::UltimateType UltimateType = ::UltimateType::NONE;
    BigNumber BaseUltimateDamage;
    float UltimateAmount = 0;
    float UltimateCooldown = 0;
    float UltimateDuration = 3;
    float UltimateSplashRadius = 30;
    float UltimateDamageIncrease = 3;
    float ArmorIncrease = 2;

protected:
    // Both refer to the parts added so far. Require throws std::out_of_range for any other.
    PartRequirement Require(int partId, int stage) const;
    PartRequirements RequireAllFinished() const;
};

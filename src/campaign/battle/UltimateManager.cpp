/*
 * Turns a requested type into a running attack, and drops each attack in the same Update in which
 * it ends.
 */
#include "campaign/battle/UltimateManager.h"

#include "campaign/battle/Battlefield.h"
#include "campaign/data/CampaignData.h"

// The attack keeps a reference to the vehicle's design, which must therefore outlive it. Types
// other than AIRSTRIKE run as artillery.
void UltimateManager::UseUltimate(UltimateType type, const VehicleGameDesign& vehicle)
{
    const UltimateTemplate* prefab = field.data.FindUltimate(type);
    if (!prefab)
        throw std::invalid_argument("No ultimate of type " + std::to_string(static_cast<int>(type)));
    if (type == UltimateType::AIRSTRIKE)
        running.push_back(std::make_unique<Airstrike>(*prefab, vehicle, field));
    else
        running.push_back(std::make_unique<Artillery>(*prefab, vehicle, field));
}

void UltimateManager::Update(float frameTime)
{
    for (const auto& ultimate : running)
        ultimate->Update(frameTime);
    // Removed after the loop, since erasing inside it would invalidate the iteration.
    std::erase_if(running, [](const auto& ultimate) { return ultimate->IsOver(); });
}

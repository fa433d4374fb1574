/*
 * Builds the vehicle models from their designs on first use and keeps them for later calls.
 * Changes made through the returned reference therefore last, and a reset edits the same models
 * instead of replacing them.
 */
#include "vehicles/models/VehicleModelsManager.h"

#include "vehicles/design/GameDesign.h"

#include <fmt/format.h>

using enum VehicleType;

VehicleModelMap& VehicleModelsManager::VehicleModels()
{
    if (!vehicleModels)
        vehicleModels = InitVehicleModels();
    return *vehicleModels;
}

void VehicleModelsManager::ResetVehicles()
{
    // Goes through VehicleModels(), so a reset before first use builds the models first.
    for (VehicleModel& model : VehicleModels()) {
        model.CampaignLevel = 0;
        model.IsOpen = model.VehicleType == PANZER1;
    }
}

VehicleModel VehicleModelsManager::CreateVehicleModel(VehicleType type)
{
    return CreateVehicleModel(*GameDesign::VEHICLES_BY_TYPE().at(type));
}

VehicleModel VehicleModelsManager::CreateVehicleModel(const VehicleGameDesign& design)
{
    const std::string_view asset = AssetNameOf(design.VehicleType);
    // A design without an asset name gets an empty picture, not a path without a file name.
    return VehicleModel(design, asset.empty() ? Picture() : fmt::format("vehicles/{}.png", asset));
}

VehicleModelMap VehicleModelsManager::InitVehicleModels()
{
    VehicleModelMap models;
    // The saved list of open vehicles and the campaign's lists follow this order.
    for (const VehicleType type : {PANZER1, TIGER2, BT7, STUART, T34, SHERMAN, TIGER, STUG3, HELLCAT, ISU152})
        models.Add(CreateVehicleModel(type));
    models.At(PANZER1).IsOpen = true;
    return models;
}

/*
 * Builds the shown vehicle from its asset, one component per part, and ties each component to the
 * model's part with the same id. Assemble comes first, then Init, which collects the components,
 * binds them and passes on progress and camouflage. Later calls go through the collected list, so
 * they reach only what the last scan found.
 */
#include "vehicles/look/VehicleMaterialController.h"

#include <fmt/format.h>

void VehicleMaterialController::Assemble(std::shared_ptr<const VehicleAsset> newAsset)
{
    // The parts' components keep pointers into the asset, so it is held here for as long as they
    // need it.
    asset = std::move(newAsset);
    // Starting from the first part rather than an empty box keeps the origin from stretching the
    // bounds. An asset without parts makes at() throw std::out_of_range.
    bounds = Box::Around(asset->parts.at(0));
    for (const VehicleAsset::Part& part : asset->parts) {
        auto& material = Scene::Instantiate<VehicleMaterial>(partPrefab, this);
        material.Type = Type();
        material.SetShape(part);
        bounds = bounds.United(material.Bounds());
    }
}

void VehicleMaterialController::Init(VehicleModel& vehicleModel)
{
    // The steps below work on the list that this fills, so it has to run first.
    ScanForMaterials();
    SetModel(vehicleModel);
    // Resetting also clears the glow, which UpdateProgress leaves alone.
    ResetProgress();
    UpdateProgress();
    SetCamouflage(vehicleModel.Camouflage);
    SetCamouflageEnabled(!vehicleModel.Camouflage.empty());
}

void VehicleMaterialController::ScanForMaterials()
{
    const QList<VehicleMaterial*> found = findChildren<VehicleMaterial*>();
    materials.assign(found.begin(), found.end());
}

void VehicleMaterialController::SetModel(VehicleModel& vehicleModel)
{
    model = &vehicleModel;
    for (VehicleMaterial* material : materials) {
        // Parts are matched by id, not by position, so the order of the components does not matter
        // here.
        const auto part = std::ranges::find(model->Parts, material->Id, &VehiclePartModel::Id);
        if (part == model->Parts.end())
            throw std::invalid_argument(fmt::format("The vehicle has no part {}.", material->Id));
        // This points into the model's vector, so parts must not be added or removed while the
        // vehicle is shown.
        material->Model = &*part;
    }
}

void VehicleMaterialController::UpdateProgress()
{
    std::ranges::for_each(materials, &VehicleMaterial::UpdateProgress);
}

void VehicleMaterialController::ResetProgress()
{
    std::ranges::for_each(materials, &VehicleMaterial::ResetProgress);
}

void VehicleMaterialController::SetCamouflage(const Picture& texture)
{
    for (VehicleMaterial* material : materials)
        material->CamouflageTexture = texture;
}

void VehicleMaterialController::SetCamouflageEnabled(bool enabled)
{
    for (VehicleMaterial* material : materials)
        material->CamouflageEnabled = enabled;
}

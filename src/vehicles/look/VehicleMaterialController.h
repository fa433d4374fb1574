#pragma once

#include "vehicles/look/VehicleMaterial.h"
#include "vehicles/models/VehicleModel.h"

// The vehicle that stands in the workshop: binds its parts to the player's progress.
class VehicleMaterialController : public Component {
    Q_OBJECT
    QML_ELEMENT

    SCENE_DATA(QQmlComponent*, partPrefab)

public:
    // Gives a new vehicle one VehicleMaterial for each part of the asset.
    void Assemble(std::shared_ptr<const VehicleAsset> asset);
    void Init(VehicleModel& vehicleModel);

    VehicleType Type() const { return static_cast<VehicleType>(asset->type); }
    // Of the finished vehicle.
    const Box& Bounds() const { return bounds; }
    // In the order of the shops' items.
    const std::vector<VehicleMaterial*>& Materials() const { return materials; }

    VehicleModel* Model() const { return model; }
    // Throws std::invalid_argument when the model lacks one of the parts.
    void SetModel(VehicleModel& vehicleModel);

    void UpdateProgress();
    void ResetProgress();

    Picture Camouflage() const { return materials.at(0)->CamouflageTexture->toStdString(); }
    void SetCamouflage(const Picture& texture);
    bool CamouflageEnabled() const { return materials.at(0)->CamouflageEnabled; }
    void SetCamouflageEnabled(bool enabled);

private:
    void ScanForMaterials();

    std::shared_ptr<const VehicleAsset> asset;
    Box bounds;
    std::vector<VehicleMaterial*> materials;
    VehicleModel* model = nullptr;
};

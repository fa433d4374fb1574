#pragma once

#include "vehicles/look/VehicleMaterialController.h"

// Replaces the vehicle that stands in the workshop, downloading the new one if need be.
class VehicleDownloader : public Component, public Single<VehicleDownloader> {
    Q_OBJECT
    QML_ELEMENT

    SCENE_DATA(QQmlComponent*, vehiclePrefab)

public:
    using Completion = std::function<void(VehicleMaterialController&)>;

    // The completion may be empty. It comes in a later frame, and is where the caller hides the loading
    // panel. A change that is still under way is abandoned. Throws std::invalid_argument for a type with no
    // asset.
    void ChangeVehicle(VehicleModel& vehicleModel, Completion onVehicleChanged);

    // The loading panel has come up and the new vehicle is on its way.
    GenericGameEvent<> OnVehicleChanging;
    // The new vehicle stands and is bound; the completion comes next.
    GenericGameEvent<> OnVehicleShown;

private:
    static void DestroyOldVehicle();
    void OnGetVehicleDownloadSizeComplete(std::int64_t size);
    void OnGetVehicleDownloadSizeError();
    void DownloadVehicle();
    static void OnVehicleDownloadProgress(float progress);
    void OnVehicleDownloadFailed();
    void OnVehicleDownloaded(std::shared_ptr<const VehicleAsset> asset);

    // Of the latest change.
    Lifetime change;
    VehicleModel* model = nullptr;
    std::string path;
    Completion completion;
};

/*
 * Swaps the shown vehicle in asynchronous steps: ask for the download size, bring up the loading
 * panel, download the asset, then build and bind the new vehicle. The model, path and completion
 * of the latest change are kept in members between the steps. The callbacks are guarded by that
 * change's lifetime, so a newer change leaves the earlier one behind. A failure at either request
 * leads to a popup whose action starts the download again.
 */
#include "vehicles/loading/VehicleDownloader.h"

#include "core/analytics/AnalyticsEvents.h"
#include "engine/downloads/DownloadManager.h"
#include "engine/loading/UILoadingPanel.h"
#include "engine/popup/UIPopup.h"
#include "vehicles/look/ProgressController.h"

#include <fmt/format.h>

void VehicleDownloader::ChangeVehicle(VehicleModel& vehicleModel, Completion onVehicleChanged)
{
    // This check comes before anything is touched, so a throw leaves the old vehicle and a change
    // under way as they were.
    const std::string_view assetName = AssetNameOf(vehicleModel.VehicleType);
    if (assetName.empty())
        throw std::invalid_argument(fmt::format("{} has no asset.", NameOf(vehicleModel.VehicleType)));

    DestroyOldVehicle();
    change.Renew();
    // Only the address is kept until the download ends, so the model must live at least that long.
    model = &vehicleModel;
    path = assetName;
    completion = std::move(onVehicleChanged);
    DownloadManager::Instance()->GetPrefabRequiredDownloadSize(
        path, change.Guard([this](const std::string&, std::int64_t size) {
            OnGetVehicleDownloadSizeComplete(size);
        }),
        change.Guard([this](const std::string&) { OnGetVehicleDownloadSizeError(); }));
}

void VehicleDownloader::DestroyOldVehicle()
{
    Scene::Destroy(ProgressController::Vehicle());
}

void VehicleDownloader::OnGetVehicleDownloadSizeComplete(std::int64_t size)
{
    if (UILoadingPanel* loading = UILoadingPanel::Instance()) {
        loading->SetProgress(0, false);
        Log::Info(fmt::format("OnGetVehicleDownloadSizeComplete: download size{}", size));
        // A size of zero means nothing has to be fetched, so the general loading view is shown and
        // no download event is raised below.
        size != 0 ? loading->ShowContentLoading() : loading->ShowGeneralLoading();
    }
    OnVehicleChanging.Raise();
    if (size != 0)
        AnalyticsEvents::download_start_vehicle.Raise(path);
    DownloadVehicle();
}

void VehicleDownloader::OnGetVehicleDownloadSizeError()
{
    if (UILoadingPanel* loading = UILoadingPanel::Instance()) {
        loading->SetProgress(0, false);
        loading->ShowContentLoading();
    }
    OnVehicleDownloadFailed();
}

void VehicleDownloader::DownloadVehicle()
{
    DownloadManager::Instance()->DownloadAsync<VehicleAsset>(
        path, change.Guard(std::bind_front(&VehicleDownloader::OnVehicleDownloaded, this)),
        change.Guard(&VehicleDownloader::OnVehicleDownloadProgress),
        change.Guard([this](const std::string&) { OnVehicleDownloadFailed(); }));
}

void VehicleDownloader::OnVehicleDownloadProgress(float progress)
{
    if (UILoadingPanel* loading = UILoadingPanel::Instance())
        loading->SetProgress(progress, true);
}

void VehicleDownloader::OnVehicleDownloadFailed()
{
    // The retry goes straight to the download with the stored path and does not ask for the size
    // again.
    UIPopup::Instance()->Show("Content download failed. Please ensure stable connection to the internet.",
                              change.Guard([this] { DownloadVehicle(); }));
}

void VehicleDownloader::OnVehicleDownloaded(std::shared_ptr<const VehicleAsset> asset)
{
    auto& vehicle = Scene::Instantiate<VehicleMaterialController>(vehiclePrefab, this);
    vehicle.Assemble(std::move(asset));
    // Init looks for the part components that Assemble creates, so it has to come second.
    vehicle.Init(*model);
    OnVehicleShown.Raise();
    // The member is emptied before the call. The completion can therefore start another change,
    // and the completion stored by that one is not lost.
    if (const Completion onVehicleChanged = std::exchange(completion, {}))
        onVehicleChanged(vehicle);
}

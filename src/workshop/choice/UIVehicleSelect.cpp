/*
 * Sends both the start-up vehicle and a later pick through VehicleDownloader, whose callback leads
 * to OnVehicleCreated. That binds the screen, announces the vehicle, closes the window and
 * finishes the loading panel. Picks arrive from the categories as designs and are looked up as
 * models here.
 */
#include "workshop/choice/UIVehicleSelect.h"

#include "engine/loading/UILoadingPanel.h"
#include "vehicles/loading/VehicleDownloader.h"
#include "vehicles/look/ProgressController.h"
#include "vehicles/models/VehicleModelsManager.h"
#include "workshop/economy/CurrencyController.h"
#include "workshop/screen/MainUI.h"

void UIVehicleSelect::ShowFirstVehicle()
{
    Log::Info("UIVehicleSelect Start");
    VehicleModelMap& models = VehicleModelsManager::Instance()->VehicleModels();
    const auto firstOpen = std::ranges::find_if(models, &VehicleModel::IsOpen);
    // With no vehicle open yet, the first model in the map is shown instead, so the map must not
    // be empty.
    VehicleModel& first = firstOpen != models.end() ? *firstOpen : *models.begin();
    const bool hasChoice = std::ranges::count_if(models, &VehicleModel::IsOpen) > 1;
    VehicleDownloader::Instance()->ChangeVehicle(
        first, Callback([this, hasChoice](VehicleMaterialController& vehicle) {
            // This closes the window, so a player with a choice gets it opened only afterwards.
            OnVehicleCreated(vehicle);
            if (hasChoice)
                Open();
        }));
}

void UIVehicleSelect::OnVehicleSelect(VehicleModel& model)
{
    VehicleDownloader::Instance()->ChangeVehicle(model, Callback(&UIVehicleSelect::OnVehicleCreated));
}

void UIVehicleSelect::Open()
{
    Opened = true;
    canClose = ProgressController::Vehicle() != nullptr;
}

void UIVehicleSelect::OnCreate()
{
    for (UIVehicleCategory* category : std::as_const(vehicleCategories))
        Listen(category->OnVehicleSelect, [this](const VehicleGameDesign* design) {
            OnVehicleSelect(VehicleModelsManager::Instance()->VehicleModels().At(design->VehicleType));
        });
}

void UIVehicleSelect::OnFrame()
{
    canClose = ProgressController::Vehicle() != nullptr;
}

void UIVehicleSelect::OnVehicleCreated(VehicleMaterialController& vehicle)
{
    Log::Info("OnVehicleCreated");
    // The screen is bound before OnVehicleReady is raised, because listeners to that event may
    // rely on it.
    MainUI::Instance()->GenerateUI(vehicle, CurrencyController::Instance()->Cash());
    OnVehicleReady.Raise();
    Close();
    HideLoading();
}

void UIVehicleSelect::HideLoading()
{
    Log::Info("Vehicle select hide loading");
    if (UILoadingPanel* loading = UILoadingPanel::Instance()) {
        loading->SetProgress(1, false);
        loading->HideAllLoadingAfterDelay();
    }
}

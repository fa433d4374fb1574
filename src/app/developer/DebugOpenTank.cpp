/*
 * Creates its buttons the first time it is enabled and afterwards only refreshes them. A click
 * opens the vehicle's model and disables the button. Enabling reads the state back from the
 * models, so a vehicle opened elsewhere in the meantime gets a disabled button too.
 */
#include "app/developer/DebugOpenTank.h"

#include "vehicles/models/VehicleModelsManager.h"

#include <algorithm>

void DebugOpenTank::OpenVehicle(VehicleModel& vehicle)
{
    vehicle.IsOpen = true;
    for (const auto& [type, button] : buttons)
        if (type == vehicle.VehicleType && button)
            button->setEnabled(false);
}

void DebugOpenTank::OnEnable()
{
    VehicleModelMap& vehicles = VehicleModelsManager::Instance()->VehicleModels();
    if (buttons.empty()) {
        // In the order of the vehicle choice, not in that of the save.
        std::vector<VehicleModel*> locked;
        for (VehicleModel& vehicle : vehicles)
            if (vehicle.VehicleType != VehicleType::PANZER1)
                locked.push_back(&vehicle);
        std::ranges::sort(locked, {}, &VehicleModel::VehicleType);
        for (VehicleModel* model : locked) {
            // The click handler keeps this reference, so the model must stay at its address for as
            // long as the button can be clicked.
            VehicleModel& vehicle = *model;
            auto& button =
                Scene::Instantiate<Clickable>(buttonPrefab, contentSizeFitter ? contentSizeFitter : this,
                                              {{"text", ToQString(vehicle.GameDesign.Name)}});
            Listen(button.OnClick, [this, &vehicle] { OpenVehicle(vehicle); });
            buttons.emplace_back(vehicle.VehicleType, &button);
        }
    }
    // The QPointer becomes null when its button is destroyed, hence the check.
    for (const auto& [type, button] : buttons)
        if (button)
            button->setEnabled(!vehicles.At(type).IsOpen);
    if (contentSizeFitter)
        contentSizeFitter->polish();
}

/*
 * Builds its buttons once, on the first frame, and passes their clicks on: a choice as
 * OnVehicleSelect, a click on a disabled button as notEnoughCoins.
 */
#include "workshop/choice/UIVehicleCategory.h"

#include "vehicles/design/GameDesign.h"

void UIVehicleCategory::OnFirstFrame()
{
    for (const auto& design : GameDesign::VEHICLES()) {
        if (design->Category != static_cast<VehicleCategory>(category))
            continue;
        auto& button = Scene::Instantiate<UIVehicleButton>(vehicleButtonPrefab, buttonsRoot);
        button.SetVehicle(*design);
        Listen(button.OnClick, &UIVehicleCategory::OnVehicleButtonClick);
        Listen(button.OnDisabledClick, &UIVehicleCategory::OnDisabledVehicleButtonClick);
    }
}

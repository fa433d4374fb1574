/*
 * Ties buttons to vehicle designs and keeps them in step with the models, the coins and the
 * vehicle on show. Each SetVehicle calls its base first, because FindModel and CanAfford read the
 * design that the base stores. A purchase sets IsOpen on the shared model, and the combined button
 * swaps its faces when it next looks at that model. It also raises its faces' clicks again as its
 * own, so a listener needs only the outer button.
 */
#include "workshop/choice/UIVehicleButton.h"

#include "core/analytics/AnalyticsEvents.h"
#include "core/numbers/MathUtils.h"
#include "vehicles/look/ProgressController.h"
#include "vehicles/models/VehicleModelsManager.h"
#include "workshop/choice/UINextVehicleAvailable.h"
#include "workshop/economy/CurrencyController.h"
#include "workshop/save/SaveData.h"
#include "workshop/save/SavedState.h"

VehicleModel* UIVehicleButton::FindModel() const
{
    return vehicle ? VehicleModelsManager::Instance()->VehicleModels().Find(vehicle->VehicleType) : nullptr;
}

void UIVehicleIconedButton::SetVehicle(const VehicleGameDesign& design)
{
    UIVehicleButton::SetVehicle(design);
    vehicleName = design.Name;
    country = static_cast<int>(design.Country);
    // A design without a model has no picture to give, so the icon stays as it was.
    if (const VehicleModel* model = FindModel())
        SetIcon(model->Icon);
}

void UIOpenVehicleButton::SetVehicle(const VehicleGameDesign& design)
{
    UIVehicleIconedButton::SetVehicle(design);
    UpdateState();
}

void UIOpenVehicleButton::UpdateState()
{
    const VehicleModel* model = FindModel();
    if (!model)
        return;
    isSelected = IsSelectedVehicle();
    progress = CalculateVehicleProgress(*model);
    // The fraction is cut off, not rounded: a progress of 0.756 shows as 75%.
    if (shownProgress.Changed(progress))
        buildProgress = std::to_string(static_cast<int>(progress * 100)) + "%";
}

bool UIOpenVehicleButton::IsSelectedVehicle() const
{
    // Vehicle() cannot be null here, since UpdateState goes on only with a model and FindModel
    // finds none without a design.
    const VehicleMaterialController* shown = ProgressController::Vehicle();
    return shown && shown->Type() == Vehicle()->VehicleType;
}

void UIAvailableVehicleButton::SetVehicle(const VehicleGameDesign& design)
{
    UIVehicleIconedButton::SetVehicle(design);
    vehiclePriceCoins = MathUtils::PrefixBigNumber(design.PriceCoins);
    isAffordable = CanAfford();
}

void UIAvailableVehicleButton::OnButtonClick()
{
    VehicleModel* model = FindModel();
    // Spend stands last so that it is reached only for an unopened vehicle that can be paid for. A
    // second click finds IsOpen set and costs nothing.
    if (!model || model->IsOpen || !CanAfford() ||
        !CurrencyController::Instance()->Coins().Spend(Vehicle()->PriceCoins))
        return;
    AnalyticsEvents::unlock_vehicle.Raise(Vehicle()->Name);
    model->IsOpen = true;
    SavedState::Instance()->team.AddToTeam(model->VehicleType);
    if (auto* indicator = Scene::Find<UINextVehicleAvailable>())
        indicator->RefreshState();
    OnClick.Raise(Vehicle());
    // Saving follows the payment, the opening and the joining of the team, so that it cannot catch
    // a purchase half done.
    SaveData::Instance()->Save();
}

bool UIAvailableVehicleButton::CanAfford() const
{
    return Vehicle() && Vehicle()->PriceCoins < CurrencyController::Instance()->Coins().Amount;
}

void UICombinedVehicleButton::SetVehicle(const VehicleGameDesign& design)
{
    UIVehicleButton::SetVehicle(design);
    // Without a model both of these faces are hidden, so they may keep an earlier design.
    if (FindModel()) {
        available->SetVehicle(design);
        open->SetVehicle(design);
    }
    UpdateActiveButton();
}

void UICombinedVehicleButton::UpdateActiveButton()
{
    const VehicleModel* model = FindModel();
    open->setVisible(model && model->IsOpen);
    available->setVisible(model && !model->IsOpen);
    comingSoon->setVisible(!model);
}

void UICombinedVehicleButton::OnCreate()
{
    for (UIVehicleButton* face : std::array<UIVehicleButton*, 3>{open, available, comingSoon}) {
        Listen(face->OnClick, [this](const VehicleGameDesign* design) { OnClick.Raise(design); });
        Listen(face->OnDisabledClick, [this] { OnDisabledClick.Raise(); });
    }
}

/*
 * Creates one button per special ability when first enabled and keeps them; each enabling then
 * shows those whose vehicle is open.
 */
#include "campaign/hud/CampaignSpecialAbilitiesManager.h"

#include "campaign/root/CampaignController.h"
#include "vehicles/models/VehicleModelsManager.h"

void CampaignSpecialAbilitiesManager::OnEnable()
{
    if (specialAbilityButtons.empty())
        for (const SpecialAbilityTemplate& ability : CampaignController::Instance()->Data().specialAbilities)
            specialAbilityButtons
                .emplace_back(&Scene::Instantiate<SpecialAbilityButton>(buttonPrefab, buttonsRoot))
                ->Init(ability);

    for (SpecialAbilityButton* button : specialAbilityButtons) {
        // A vehicle without a model counts as not owned, so its button is hidden.
        const VehicleModel* model = VehicleModelsManager::Instance()->VehicleModels().Find(button->Type());
        button->setVisible(model && model->IsOpen);
    }
}

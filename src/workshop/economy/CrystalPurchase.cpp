/*
 * Checks the balance first, so that a purchase the player cannot afford is neither reported nor
 * charged.
 */
#include "workshop/economy/CrystalPurchase.h"

#include "core/crystals/CrystalsController.h"
#include "workshop/links/StoreOpener.h"

bool CrystalPurchase::Pay(int price, const std::string& reason, const std::function<void()>& report)
{
    CrystalsController& crystals = *CrystalsController::Instance();
    if (crystals.Crystals() < price) {
        Scene::Use<StoreOpener>().Open();
        return false;
    }
    // Runs while the balance still includes the price.
    if (report)
        report();
    return crystals.SpendCrystals(price, reason);
}

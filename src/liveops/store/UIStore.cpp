#include "liveops/store/UIStore.h"

#include "core/crystals/CrystalsController.h"
#include "workshop/animations/AnimationPool.h"
#include "workshop/economy/CurrencyController.h"

void UIStore::Open()
{
    cashContainer->SetCurrency(CurrencyController::Instance()->Cash());
    coinsContainer->SetCurrency(CurrencyController::Instance()->Coins());
    isOpen = true;
    opened();
}

void UIStore::BuyCrystals(int amount)
{
    CrystalsController::Instance()->BuyCrystals(amount);
    AnimationPool::Instance()->PlayCurrencyFlowAnimation("crystal");
}

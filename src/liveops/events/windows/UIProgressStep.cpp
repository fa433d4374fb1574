/*
 * Ties one row to a step, its vehicle and the event's currency. Init fills in what stays the same,
 * UpdateProgress refreshes the rest after a purchase, a claim or being enabled, and OnFrame
 * follows only whether the step can be bought, since the currency changes all the time.
 */
#include "liveops/events/windows/UIProgressStep.h"

#include "core/numbers/MathUtils.h"
#include "engine/sound/AudioManager.h"
#include "liveops/events/EventTransition.h"
#include "liveops/events/vehicles/EventVehicleModelsManager.h"
#include "workshop/save/SaveData.h"

namespace {

// A vehicle that lacks less than this counts as built.
constexpr float CLAIM_TOLERANCE = 0.0001F;

} // namespace

void UIProgressStep::Init(Currency& currency, EventProgress& step, EventData& data)
{
    eventCurrency = &currency;
    progressData = &step;
    eventData = &data;
    stepVehicle = &EventVehicleModelsManager::Instance()->VehicleOf(step);

    const std::string& name = stepVehicle->GameDesign.Name;
    tankName = name;
    completionConditionText = "Complete " + name + ":";
    tankIcon = step.TankIcon;
    // The distance from the start of the list gives the position: the third step lies 2 past
    // data() and shows 3. So step must be the element in data.ProgressSteps itself, not a copy.
    indexText = std::to_string(&step - data.ProgressSteps.data() + 1);
    stepPrice = MathUtils::PrefixBigNumber(step.UnlockCost);
    currencyIcon = currency.Icon();
    prizes->GeneratePrizes(step.Prize);
    UpdateProgress();
}

void UIProgressStep::UpdateProgress()
{
    // The row can be enabled before Init has given it a step.
    if (!progressData)
        return;
    const float progress = CalculateVehicleProgress(*stepVehicle);
    tankBuildProgress = progress;
    // The cast cuts off the fraction, so 0.999 shows as 99%. A progress of 0.99995 also shows 99%,
    // yet can be claimed, as it lacks only 0.00005.
    tankBuildProgressText = std::to_string(static_cast<int>(progress * 100)) + "%";
    isUnlocked = progressData->IsUnlocked;
    isCollected = progressData->Prize.IsCollected;
    canBuy = progressData->CanBeUnlockedWith(eventCurrency->Amount);
    canClaim = isUnlocked && !isCollected && 1 - progress < CLAIM_TOLERANCE;
    isSelected = EventTransition::Instance()->OpenedVehicle() == stepVehicle;
}

void UIProgressStep::OnFrame()
{
    if (progressData)
        canBuy = progressData->CanBeUnlockedWith(eventCurrency->Amount);
}

void UIProgressStep::OnBuyStepButtonClick()
{
    // The price is spent only if the step can be unlocked, and the step is unlocked only if
    // spending succeeds.
    if (!progressData->CanBeUnlockedWith(eventCurrency->Amount) ||
        !eventCurrency->Spend(progressData->UnlockCost))
        return;
    progressData->IsUnlocked = true;
    AudioManager::Instance()->PlaySound("ItemUnlockSound");
    UpdateProgress();
    SaveData::Instance()->Save();
}

void UIProgressStep::OnOpenStepButtonClick()
{
    // Raised first, so that the progress window closes before the transition begins.
    OnOpen.Raise();
    EventTransition::Instance()->TransitionToEvent(*stepVehicle, *eventData);
}

void UIProgressStep::OnClaimButtonClick()
{
    if (!canClaim)
        return;
    prizes->CollectPrizes();
    // The row is refreshed before listeners hear of the claim, and the save comes last to take in
    // what they change.
    UpdateProgress();
    OnPrizeCollect.Raise();
    SaveData::Instance()->Save();
}

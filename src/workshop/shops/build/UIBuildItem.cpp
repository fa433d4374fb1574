/*
 * Sells the build stages of one vehicle part, singly, in batches or as many as the balance allows.
 * Init binds the vehicle, currency and part, and UpdateItem then refreshes requirements, stage,
 * cost and production. OnFrame follows the balance and notices when the part comes up for sale. A
 * purchase changes the part's stage and the currency's base production together, then refreshes
 * the whole screen and saves.
 */
#include "workshop/shops/build/UIBuildItem.h"

#include "core/analytics/AnalyticsEvents.h"
#include "core/numbers/MathUtils.h"
#include "engine/sound/AudioManager.h"
#include "engine/text/ColorUtils.h"
#include "engine/text/StringUtils.h"
#include "engine/text/UIConstants.h"
#include "workshop/camera/NewCameraController.h"
#include "workshop/links/EventLink.h"
#include "workshop/links/EventTransitionLink.h"
#include "workshop/save/SaveData.h"
#include "workshop/screen/MainUI.h"

#include <fmt/format.h>

namespace {

// A player who unlocks this part of the first vehicle has played long enough to be asked for a review.
constexpr int REVIEW_PART = 9;

std::string Green(std::string_view text)
{
    return ColorUtils::Colored(text, UIConstants::GREEN_TEXT_HEX);
}

std::string PerSecond(std::string_view sign, const BigNumber& production)
{
    return fmt::format("{}{}/s", sign, MathUtils::PrefixBigNumber(production));
}

// Pairs the pieces with the flags by position. With three pieces and the flags true and false, the
// first turns green and the other two stay plain, as a piece without a flag counts as not met.
std::string MarkMetRequirements(std::string_view requirementsText, const std::vector<bool>& areMet)
{
    std::vector<std::string> pieces;
    for (const std::string_view piece : StringUtils::Split(requirementsText, '/')) {
        // The number of pieces done so far is the index of the current one, so this must be read
        // before the push below.
        const bool isMet = pieces.size() < areMet.size() && areMet[pieces.size()];
        pieces.push_back(isMet ? Green(piece) : std::string(piece));
    }
    return fmt::format("{}", fmt::join(pieces, " / "));
}

bool InEvent()
{
    return Scene::Use<EventTransitionLink>().InEvent();
}

} // namespace

// The vehicle and the currency have to be set before SetItem, which runs UpdateItem and needs
// both.
void UIBuildItem::Init(const VehicleModel& vehicle, VehicleMaterial& item, Currency& shopCurrency)
{
    vehicleModel = &vehicle;
    SetCurrency(shopCurrency);
    SetItem(item);
}

void UIBuildItem::UpdateItem()
{
    RequireInitialized(currency != nullptr);
    if (!material)
        return;
    isFinished = partModel->IsFinished();
    UpdateItemRequirements();
    UpdateItemStageText();
    // Comes before the production text, which uses buyAmount: when buying the maximum, that amount
    // is only worked out here.
    UpdateBuildCost();
    UpdateProductionText();
}

void UIBuildItem::SetBuyAmount(int amount)
{
    buyAmount = amount;
    // MAX_AMOUNT is a mode and not a count. UpdateBuildCost replaces buyAmount with the number of
    // stages that the part works out from the balance.
    infiniteBuyAmount = amount == MAX_AMOUNT;
    UpdateItem();
}

void UIBuildItem::OnBuyButtonClick()
{
    RequireInitialized(currency != nullptr);
    // Spend is last in the chain, so no money is taken when an earlier condition fails.
    if (!material || !IsForSale() || buyAmount <= 0 || !currency->Spend(buildCost))
        return;

    // Has to come before SetStage, as the stage is 0 only until the first purchase.
    if (partModel->Stage() == 0)
        ReportStart();
    const BigNumber oldProduction = partModel->Production();
    partModel->SetStage(partModel->Stage() + buyAmount);
    // Adds just the difference, because the base production already contains the part's old share:
    // going from 40 to 55 adds 15.
    currency->BaseProduction += partModel->Production() - oldProduction;
    if (partModel->IsFinished())
        AnalyticsEvents::complete_item.Raise(vehicleModel->GameDesign.Name, partModel->Id);

    Celebrate(partModel->IsFinished());
    NewCameraController::Instance()->SetTarget(material);
    MainUI::Instance()->UpdateUI();
    // Saved once the stage, the balance and the base production have all changed, so that the save
    // holds the finished purchase.
    SaveData::Instance()->Save();
    material->UpdateProgressWithAnimation();
}

void UIBuildItem::OnFrame()
{
    if (!material)
        return;
    if (IsForSale()) {
        // The exchange sets the flag as it reads it, so the unlock is announced once, on the first
        // frame that finds the part for sale.
        if (!std::exchange(prevItemRequirementsMet, true))
            AnnounceUnlock();
        // Prices again only when the balance differs from the one last priced for, which
        // UpdateBuildCost records.
        if (pricedForAmount.Changed(currency->Amount))
            UpdateBuildCost();
    }
    if (itemRequirementsMet || isFinished)
        UpdateProductionText();
}

void UIBuildItem::SetItem(VehicleMaterial& item)
{
    material = &item;
    partModel = item.Model;
    itemNameText = partModel->Name();
    itemIcon = item.Icon;
    UpdateItem();
    // Taken after UpdateItem has worked out the requirements, so a part that is already unlocked
    // when it is bound is not announced as new.
    prevItemRequirementsMet = itemRequirementsMet;
}

void UIBuildItem::UpdateBuildCost()
{
    if (infiniteBuyAmount) {
        buildCost = currency->Amount;
        buyAmount = partModel->CalculateBuildAmount(buildCost);
    } else {
        buildCost = partModel->CalculateBuildCost(buyAmount);
    }
    pricedForAmount.Changed(currency->Amount);
    // The amount can be 0 when the maximum is chosen and the balance does not cover a stage, so
    // the cost alone does not decide.
    canBuy = IsForSale() && buyAmount > 0 && currency->Amount >= buildCost;
    // Rounded down for display only: a cost of 12.7 is shown from 12, while the check above
    // compares 12.7.
    ShowPrice(buildCost.Floor());
}

void UIBuildItem::UpdateItemStageText()
{
    stageCount = partModel->StageCount();
    stage = partModel->Stage();
    if (shownStage.Changed(stage, stageCount))
        itemStageText = fmt::format("{}/{}", *stage, *stageCount);
}

void UIBuildItem::UpdateProductionText()
{
    // The text is rebuilt only when one of these values changes. A new input to the text has to be
    // added here, or its changes would not show.
    if (!shownProduction.Changed(partModel->Stage(), partModel->UpgradeLevel(), buyAmount, currency->Prestige,
                                 GetProductionBoost()))
        return;
    std::string text = PerSecond(CurrencySign(), BoostedProduction(*partModel));
    if (const BigNumber added = partModel->CalculateAddedProduction(buyAmount); !added.IsZero())
        text += Green("+" + PerSecond(CurrencySign(), added * currency->Prestige));
    productionText = text;
}

void UIBuildItem::UpdateItemRequirements()
{
    const std::vector<bool> areMet = vehicleModel->PartMetRequirements(*partModel);
    // A part without requirements gives an empty list, for which all_of is true, so it counts as
    // met.
    itemRequirementsMet = std::ranges::all_of(areMet, std::identity());
    if (shownRequirements.Changed(areMet))
        itemRequirementsText = MarkMetRequirements(partModel->RequirementsText(), areMet);
}

void UIBuildItem::AnnounceUnlock()
{
    // The part with id 1 becomes available without the animation and the sound.
    if (partModel->Id != 1) {
        Scene::Instantiate(openAnimation, this);
        AudioManager::Instance()->PlaySound("ItemUnlockSound");
    }
    if (vehicleModel->VehicleType == VehicleType::PANZER1 && partModel->Id == REVIEW_PART && !InEvent())
        MainUI::Instance()->ShowReviewFlow();
}

void UIBuildItem::ReportStart() const
{
    const std::string& name = vehicleModel->GameDesign.Name;
    // The current event is looked up only inside an event, where its id is reported along with the
    // vehicle and the part.
    if (InEvent())
        AnalyticsEvents::event_start_item.Raise(Scene::Use<EventLink>().Current()->EventId, name,
                                                partModel->Id);
    else
        AnalyticsEvents::start_item.Raise(name, partModel->Id);
}

#pragma once

#include "vehicles/look/VehicleMaterial.h"
#include "vehicles/models/VehicleModel.h"
#include "workshop/shops/ShopItem.h"

// Sells the stages of one part.
class UIBuildItem : public ShopItem {
    Q_OBJECT
    QML_ELEMENT

    // Made on the item when its requirements become met. It removes itself.
    SCENE_DATA(QQmlComponent*, openAnimation)

    STATE(QString, itemNameText)
    STATE(QString, itemStageText)
    STATE(QString, productionText)
    STATE(QString, itemRequirementsText)
    STATE(int, stage)
    STATE(int, stageCount)
    STATE(bool, isFinished)
    STATE(bool, itemRequirementsMet)

public:
    // Buys as many stages as can be paid.
    static constexpr int MAX_AMOUNT = 0;

    void Init(const VehicleModel& vehicle, VehicleMaterial& item, Currency& shopCurrency);
    void UpdateItem();

    // The stages that the next tap buys.
    int BuyAmount() const { return buyAmount; }
    void SetBuyAmount(int amount);

    void OnBuyButtonClick() override;

private:
    void OnFrame() override;

    void SetItem(VehicleMaterial& item);
    bool IsForSale() const { return itemRequirementsMet && !partModel->IsFinished(); }
    void UpdateBuildCost();
    void UpdateItemStageText();
    void UpdateProductionText();
    void UpdateItemRequirements();
    void AnnounceUnlock();
    void ReportStart() const;

    const VehicleModel* vehicleModel = nullptr;
    VehiclePartModel* partModel = nullptr;
    // Ends with the vehicle, which may be a while before the shop is filled anew.
    QPointer<VehicleMaterial> material;

    BigNumber buildCost;
    int buyAmount = 1;
    bool infiniteBuyAmount = false;
    bool prevItemRequirementsMet = false;

    Memo<BigNumber> pricedForAmount;
    Memo<int, int> shownStage;
    Memo<int, int, int, Decimal, Decimal> shownProduction;
    Memo<std::vector<bool>> shownRequirements;
};

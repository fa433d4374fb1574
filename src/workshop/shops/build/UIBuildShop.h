#pragma once

#include "vehicles/look/VehicleMaterialController.h"
#include "workshop/shops/Shop.h"
#include "workshop/shops/UIRepeatFiller.h"
#include "workshop/shops/build/UIBuildItem.h"

// The list of the shown vehicle's parts, and the button that chooses how many stages one tap buys.
class UIBuildShop : public Shop {
    Q_OBJECT
    QML_ELEMENT

    SCENE_DATA(QQmlComponent*, buildItemPrefab)
    SCENE_DATA(UIRepeatFiller*, amountIndicator)
    // 0 stands for as many as can be paid.
    SCENE_DATA(QList<int>, buyAmounts)
    // The list position that shows the first item, and the distance from one item to the next.
    SCENE_DATA(float, centerOffsetY, 178)
    SCENE_DATA(float, centerOffsetMultiplierY, 106)

    STATE(QString, buyAmountText)

public:
    void GenerateButtons(VehicleMaterialController& vehicle, Currency& currency);
    void UpdateItems();

    // Null before the first vehicle is shown.
    Clickable* FirstButton() const { return items.empty() ? nullptr : items.front()->buyButton; }

    Q_INVOKABLE void OnChangeAmountButtonClick();

Q_SIGNALS:
    void scrollRequested(float position);

private:
    void OnCreate() override;

    int BuyAmount() const { return buyAmounts.at(buyAmountIndex); }
    void UpdateBuyAmountButton();
    void CenterOnLastBuiltItem();

    int buyAmountIndex = 2;
    std::vector<UIBuildItem*> items;
};

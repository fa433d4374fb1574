/*
 * Declares the event shop with its four scene buttons, the packs' amounts and prices, and the
 * callback through which the store hears from it.
 */
#pragma once

#include "engine/scene/Component.h"
#include "liveops/store/UIEventShopButton.h"

#include <array>
#include <functional>

struct EventData;

// The store's section that sells the event's currency for crystals.
class UIEventShop : public Component {
    Q_OBJECT
    QML_ELEMENT

    SCENE_DATA(UIEventShopButton*, _offerButton1)
    SCENE_DATA(UIEventShopButton*, _offerButton2)
    SCENE_DATA(UIEventShopButton*, _offerButton3)
    SCENE_DATA(UIEventShopButton*, _offerButton4)

    STATE(bool, isShown)
    STATE(QString, _headerText)
    STATE(QString, currencyIcon)

public:
    // An amount is both the label on the button and the text that Buy parses into a BigNumber, so
    // it has to stay readable as a number.
    static constexpr const char* PACK_1_AMOUNT = "160M";
    static constexpr int PACK_1_PRICE = 25;
    static constexpr const char* PACK_2_AMOUNT = "1.2B";
    static constexpr int PACK_2_PRICE = 100;
    static constexpr const char* PACK_3_AMOUNT = "1.2T";
    static constexpr int PACK_3_PRICE = 650;
    static constexpr const char* PACK_4_AMOUNT = "100T";
    static constexpr int PACK_4_PRICE = 5000;

    // Takes the pack's amount as it is shown.
    using PurchaseCallback = std::function<void(const std::string&)>;

    void Show(const EventData& data, PurchaseCallback onPurchased);
    void Close() { isShown = false; }

private:
    // Crystals can be earned or spent elsewhere while the shop is open, so the buttons are checked
    // again on each frame.
    void OnFrame() override { RefreshAvailability(); }

    std::array<UIEventShopButton*, 4> Buttons() const;
    void RefreshAvailability();
    void Buy(std::size_t packIndex);

    // Not owned; set by Show and read again at each click, so the event must still exist then.
    const EventData* _data = nullptr;
    PurchaseCallback _currencyPurchasedCb;
};

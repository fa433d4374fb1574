#pragma once

#include "engine/scene/Scene.h"
#include "liveops/store/UIBuyCurrencyContainer.h"
#include "liveops/store/UIEventOffer.h"
#include "liveops/store/UIEventShop.h"
#include "workshop/links/StoreOpener.h"

// The store window: whatever is on offer now, then the packs of crystals, cash and coins.
class UIStore : public Component, public StoreOpener, public Single<UIStore> {
    Q_OBJECT
    QML_ELEMENT

    SCENE_DATA(UIBuyCurrencyContainer*, cashContainer)
    SCENE_DATA(UIBuyCurrencyContainer*, coinsContainer)
    SCENE_DATA(UIEventShop*, eventCurrencyContainer)
    SCENE_DATA(UIEventOffer*, eventOffer)

    STATE(bool, isOpen)

public:
    Q_INVOKABLE void Open() override;
    Q_INVOKABLE void Close() { isOpen = false; }
    Q_INVOKABLE void BuyCrystals(int amount);

    // For the view, which goes back to the top of its list.
    Q_SIGNAL void opened();

private:
    void OnFrame() override;

    void CloseEventSections();
    void OnEventCurrencyPurchased(const std::string& amountText);
};

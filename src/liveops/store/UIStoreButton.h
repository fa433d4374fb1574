#pragma once

#include "engine/scene/Scene.h"
#include "liveops/offers/UIStarterPack.h"
#include "workshop/links/StoreOpener.h"

// The store's opener, which advertises the starter pack while that is on sale.
class UIStoreButton : public Component {
    Q_OBJECT
    QML_ELEMENT

    STATE(bool, showsStarterPack)

public:
    Q_INVOKABLE void OnButtonClick() { Scene::Use<StoreOpener>().Open(); }

private:
    void OnFrame() override { showsStarterPack = UIStarterPack::IsStarterPackAvailable(); }
};

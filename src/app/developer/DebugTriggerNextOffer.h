#pragma once

#include "engine/controls/Clickable.h"
#include "liveops/offers/UIDynamicOfferPanel.h"
#include "liveops/store/UIStore.h"

// Puts a new offer in the store at once, and opens the store on it.
class DebugTriggerNextOffer : public Component {
    Q_OBJECT
    QML_ELEMENT

    SCENE_DATA(Clickable*, button)
    SCENE_DATA(UIStore*, _store)
    SCENE_DATA(UIDynamicOfferPanel*, _offers)

private:
    void OnFirstFrame() override;
    void OnClick();
};

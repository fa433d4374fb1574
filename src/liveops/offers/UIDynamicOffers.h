#pragma once

#include "engine/scene/Scene.h"
#include "liveops/offers/UserOfferHistory.h"

// Presents the timed offer once in a run, when the game is quiet, and hands over what was bought.
class UIDynamicOffers : public Component {
    Q_OBJECT
    QML_ELEMENT

    // Seconds.
    SCENE_DATA(float, _delay, 1)

    STATE(bool, isOnSale)

public:
    static void OnBuy(const UserOfferHistoryItem& entry);
    Q_INVOKABLE void OpenStore();

private:
    void OnFirstFrame() override;
    void OnFrame() override;

    void Restart();
    Routine Initialize();

    bool hasOpenedStore = false;
};

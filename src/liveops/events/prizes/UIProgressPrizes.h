#pragma once

#include "engine/controls/Clickable.h"
#include "liveops/events/prizes/UIProgressPrize.h"

#include <QQmlComponent>

// The items of a prize.
class UIProgressPrizes : public Component {
    Q_OBJECT
    QML_ELEMENT

    SCENE_DATA(QQmlComponent*, crystalsPrizePrefab)
    SCENE_DATA(QQmlComponent*, timewarpPrizePrefab)
    SCENE_DATA(QQmlComponent*, boostPrizePrefab)
    SCENE_DATA(QQmlComponent*, tokenPrizePrefab)
    SCENE_DATA(QQuickItem*, prizesRoot)

public:
    // The prize must outlive its display.
    void GeneratePrizes(EventPrize& prize);
    bool HaveGeneratedPrizes() const { return !generatedPrizes.empty(); }
    // Grants every item, unless the prize was collected before.
    void CollectPrizes();

    GenericGameEvent<> OnPrizeCollected;

private:
    template <class Item>
    Item& Generate(QQmlComponent* prefab);

    std::vector<UIProgressPrize*> generatedPrizes;
    EventPrize* eventPrize = nullptr;
};

// A prize with its own button to collect it.
class UIProgressPrizesUnlocked : public UIProgressPrizes {
    Q_OBJECT
    QML_ELEMENT

    SCENE_DATA(Clickable*, collectPrizesButton)

private:
    void OnCreate() override { Listen(collectPrizesButton->OnClick, &UIProgressPrizes::CollectPrizes); }
};

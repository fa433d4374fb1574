/*
 * Declares a row that shows a step through its states and works on objects owned elsewhere. Init
 * has to come before the buy and open buttons are used, as they need the pointers it sets.
 */
#pragma once

#include "liveops/events/prizes/UIProgressPrizes.h"
#include "vehicles/models/VehicleModel.h"

// One row of the progress window: unlocks a step, opens its vehicle and claims its prize.
class UIProgressStep : public Component {
    Q_OBJECT
    QML_ELEMENT

    SCENE_DATA(UIProgressPrizes*, prizes)

    STATE(QString, indexText)
    STATE(QString, tankIcon)
    STATE(QString, tankName)
    STATE(QString, completionConditionText)
    STATE(QString, tankBuildProgressText)
    STATE(float, tankBuildProgress)
    STATE(QString, stepPrice)
    STATE(QString, currencyIcon)
    STATE(bool, isUnlocked)
    STATE(bool, canBuy)
    STATE(bool, canClaim)
    STATE(bool, isSelected)
    STATE(bool, isCollected)

public:
    // Keeps the addresses of all three arguments, so they must outlive the row.
    void Init(Currency& currency, EventProgress& step, EventData& data);
    void UpdateProgress();

    Q_INVOKABLE void OnBuyStepButtonClick();
    Q_INVOKABLE void OnOpenStepButtonClick();
    Q_INVOKABLE void OnClaimButtonClick();

    GenericGameEvent<> OnOpen;
    // Raised once the prize is collected, but before the game is saved.
    GenericGameEvent<> OnPrizeCollect;

private:
    // The vehicle may have been built further while the row was hidden, and OnFrame does not look
    // at that.
    void OnEnable() override { UpdateProgress(); }
    void OnFrame() override;

    Currency* eventCurrency = nullptr;
    // Null until Init; UpdateProgress and OnFrame test this one pointer to tell whether the row is
    // set up.
    EventProgress* progressData = nullptr;
    EventData* eventData = nullptr;
    VehicleModel* stepVehicle = nullptr;
};

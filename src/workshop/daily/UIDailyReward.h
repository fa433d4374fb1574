#pragma once

#include "engine/scene/Component.h"

// One prize of the daily series.
class UIDailyReward : public Component {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Each kind of prize has its own class.")

    // From 1.
    STATE(int, day)
    STATE(bool, canClaim)
    // Earlier in the present series.
    STATE(bool, isClaimed)

public:
    Q_INVOKABLE void OnClaimButtonClick()
    {
        if (!canClaim)
            return;
        canClaim = false;
        OnClaim.Raise();
        Grant();
        granted();
    }

    // Raised before the prize is granted.
    GenericGameEvent<> OnClaim;

Q_SIGNALS:
    void granted();

private:
    virtual void Grant() = 0;
};

#pragma once

#include "campaign/battle/AirStrikeSpecialAbility.h"
#include "engine/scene/Component.h"

// The button of one vehicle's special ability.
class SpecialAbilityButton : public Component {
    Q_OBJECT
    QML_ELEMENT

    STATE(bool, isReady, true)
    STATE(QString, timeLeftText)
    // The share of the cooldown that is left.
    STATE(float, rechargeProgress)

public:
    void Init(const SpecialAbilityTemplate& prefab) { ability.emplace(prefab); }
    VehicleType Type() const { return ability.value().Type(); }

    Q_INVOKABLE void Use();

private:
    void OnFrame() override;
    void UpdateVisuals();

    std::optional<AirStrikeSpecialAbility> ability;
};

#pragma once

#include "core/crystals/UICrystalsDisplay.h"
#include "engine/scene/Scene.h"

#include <string>
#include <vector>

// The crystal balance. It stays between zero and the largest int, and every change is reported with its
// reason.
class CrystalsController : public Component, public Single<CrystalsController> {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr int STARTING_CRYSTALS = 10;

    int Crystals() const { return _crystals; }
    // For restoring a save: reports nothing.
    void SetCrystals(int amount);

    void AddCrystals(int amount, const std::string& description);
    // Tells whether it paid. What was not paid must not be granted.
    [[nodiscard]] bool SpendCrystals(int amount, const std::string& description);
    Q_INVOKABLE void BuyCrystals(int amount);

    void AddDisplay(UICrystalsDisplay& display);

private:
    void UpdateVisuals();

    std::vector<QPointer<UICrystalsDisplay>> _crystalsTexts;
    int _crystals = STARTING_CRYSTALS;
};

#pragma once

#include "campaign/battle/Ultimate.h"

#include <memory>

// Starts the ultimates of one battle and runs them until they are over.
class UltimateManager {
public:
    explicit UltimateManager(Battlefield& field) : field(field) {}

    const std::vector<std::unique_ptr<Ultimate>>& Running() const { return running; }

    // Throws std::invalid_argument for a type that has no template.
    void UseUltimate(UltimateType type, const VehicleGameDesign& vehicle);
    void Update(float frameTime);
    void Clear() { running.clear(); }

private:
    Battlefield& field;
    std::vector<std::unique_ptr<Ultimate>> running;
};

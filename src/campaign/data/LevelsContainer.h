#pragma once

#include "campaign/data/LevelTemplate.h"

#include <string_view>

// A downloadable run of consecutive levels with the enemies that they use.
struct LevelsContainer {
    // Throws std::invalid_argument for a text that is no usable container.
    static LevelsContainer Parse(std::string_view text);

    // Null for an id that is not in this container.
    const LevelTemplate* GetLevel(int id) const;

    // The id before the first level's.
    int startingId = 0;
    std::vector<LevelTemplate> levels;
    std::vector<std::shared_ptr<EnemyTemplate>> enemies;
};

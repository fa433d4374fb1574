#pragma once

#include "content/campaign/Json.h"

inline constexpr int LEVELS_PER_CAMPAIGN = 50;

// A column of the design's curves at a level. Between two rows it grows by an even factor.
double Curve(const Json& design, const std::string& column, int level);

// Who comes in one level, how often, and how many must fall.
struct LevelPlan {
    struct Enemy {
        // Templates are shared by id, so every level has ids of its own.
        int id;
        Json kind;
        int weight;
        bool isBoss = false;
    };

    LevelPlan(const Json& design, int id);

    int id;
    // The first is the one that counts.
    std::vector<Enemy> enemies;
    int goal = 1;
    // The mean time between two enemies, in seconds.
    double pause = 0;
};

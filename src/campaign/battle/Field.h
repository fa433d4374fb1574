#pragma once

#include "campaign/data/Vec2.h"

// The measures of the battlefield.
namespace Field {

inline constexpr Vec2 SIZE{540, 960};

inline constexpr float SPAWN_Y = -60;
inline constexpr float SPAWN_HALF_WIDTH = 0.36f * SIZE.x;
inline constexpr float LINE_OF_ATTACK = 150;
inline constexpr float LINE_OF_DEFENSE = 555;
// How far ahead a player's vehicle shoots.
inline constexpr float REACH = 0.58f * SIZE.y;
// Splash radii are given for a field 480 wide.
inline constexpr float SPLASH_SCALE = SIZE.x / 480;

inline constexpr int GRID_COLUMNS = 3;
inline constexpr Vec2 CELL_SIZE{120, 92};

constexpr Vec2 CellCenter(int slot)
{
    constexpr float FRONT_ROW = 620;
    const int column = slot % GRID_COLUMNS;
    const int row = slot / GRID_COLUMNS;
    return {SIZE.x / 2 + static_cast<float>(column - 1) * CELL_SIZE.x,
            FRONT_ROW + static_cast<float>(row) * CELL_SIZE.y};
}

// Room above an enemy's hull for its health and its mark.
inline constexpr float GAUGE_ROOM = 26;
// The tallest enemy that the view makes room for.
inline constexpr float TALLEST_ENEMY = 150;
// The part of the field that is always in sight, clear of whatever lies over the battle: from where the
// tallest enemy stands whole, gauges and all, as it comes on the field, to the back of the grid.
inline constexpr float VIEW_TOP = SPAWN_Y - TALLEST_ENEMY / 2 - GAUGE_ROOM;
inline constexpr float VIEW_BOTTOM = CellCenter(GRID_COLUMNS * GRID_COLUMNS - 1).y + CELL_SIZE.y / 2 + 4;

} // namespace Field

#pragma once

#include "content/campaign/Shapes.h"
#include "content/render/Image.h"

// The size of a ground's tile on the battlefield, which is as wide.
inline constexpr double TILE_WIDTH = 540, TILE_HEIGHT = 720;

// Paints a seamless tile, layer upon layer. content/campaign/README.md explains the layers.
Image PaintGround(const std::vector<Line>& layers, const Shapes& shapes);

#pragma once

#include "content/kit/Material.h"
#include "content/render/Mesh.h"

// A vehicle's paint.
struct Livery {
    Vector base{0.2, 0.2, 0.2};
    std::vector<Vector> blotches;

    Material Paint() const { return {base, true}; }

    // Lays the blotches over whatever is painted. On a large piece triangles are cut, so that the edges are
    // crisp; a small one takes the colour at its middle.
    Mesh Dappled(Mesh mesh) const;
};

// Makes paint uneven, faded on top and dusty near the ground, and stains everything else a little.
void Weather(Mesh& mesh);

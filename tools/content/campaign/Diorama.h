#pragma once

#include "content/render/Image.h"
#include "content/render/Mesh.h"

// A campaign's enemies rolling through its landscape, seen from the roadside.
struct Diorama {
    Image Draw() const;

    const Image& ground;
    Vector sky, haze;
    Mesh leader;
    std::vector<Mesh> escorts;
    std::vector<Mesh> scenery;
};

#pragma once

#include "content/render/Camera.h"
#include "content/render/Image.h"

struct Lighting {
    Vector sun{-0.45, 0.75, 0.55}; // Towards the light, along the camera's right, up and back.
    double brightness = 1;
    double outline = 0;        // The opacity of a dark line round the silhouette.
    bool groundShadow = false; // A soft shadow on the plane y = 0.
};

// Draws a mesh with smooth edges and cast shadows on a transparent ground.
Image Render(const Mesh& mesh, const Camera& camera, const Lighting& lighting = {});

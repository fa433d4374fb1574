#pragma once

#include "content/render/Mesh.h"

// A view of the scene, and the part of it that a picture of a given size shows.
struct Camera {
    int width = 0, height = 0;
    Vector right, up, back;
    Vector target;
    double scale = 1;       // Pixels to the metre, at the target.
    double convergence = 0; // One over the distance to the target; 0 draws without perspective.
    Vector shift;           // Pixels from the picture's centre to the target.

    // From the given side (0 is ahead, 90 is +X) and height above the horizon, in degrees.
    static Camera Orbiting(int width, int height, double bearing, double elevation);
    static Camera From(int width, int height, Vector direction);
    // Straight down on the target, with +Z at the top of the picture.
    static Camera Overhead(int size, Vector target, double metresAcross);

    // Aimed and zoomed so that the mesh fills this share of the picture. Perspective is the mesh's size over
    // the camera's distance.
    Camera Framing(const Mesh& mesh, double fill, double perspective = 0) const;
    Camera Enlarged(int factor) const;

    // Pixels to the right and down, and a nearness that is linear across the picture.
    Vector Project(Vector point) const
    {
        const Vector offset = point - target;
        const double depth = Dot(offset, back);
        const double growth = 1 / (1 - depth * convergence);
        return {width / 2.0 + shift.x + Dot(offset, right) * scale * growth,
                height / 2.0 + shift.y - Dot(offset, up) * scale * growth, depth * growth};
    }
};

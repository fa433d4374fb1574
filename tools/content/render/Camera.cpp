/*
 * Builds three viewing axes at right angles from a direction, and in Framing measures a mesh
 * through them to find the zoom and shift.
 */
#include "content/render/Camera.h"

Camera Camera::Orbiting(int width, int height, double bearing, double elevation)
{
    const Vector level{std::sin(Radians(bearing)), 0, std::cos(Radians(bearing))};
    return From(width, height, level * std::cos(Radians(elevation)) + UP * std::sin(Radians(elevation)));
}

Camera Camera::From(int width, int height, Vector direction)
{
    // The direction runs from target to camera. It must not be vertical, or its cross product with
    // UP vanishes and right has no length.
    const Vector back = Unit(direction), right = Unit(Cross(UP, back));
    return {width, height, right, Cross(back, right), back};
}

Camera Camera::Overhead(int size, Vector target, double metresAcross)
{
    return {size, size, -ACROSS, AHEAD, UP, target, size / metresAcross};
}

Camera Camera::Framing(const Mesh& mesh, double fill, double perspective) const
{
    const Mesh::Bounds bounds = mesh.GetBounds();
    Camera camera{width, height, right, up, back, bounds.Centre(), 1, perspective / Length(bounds.Size())};
    const Vector middle{width / 2.0, height / 2.0};
    Mesh::Bounds seen{{1e9, 1e9}, {-1e9, -1e9}};
    for (const Mesh::Vertex& vertex : mesh.vertices) {
        const Vector point = camera.Project(vertex.position) - middle;
        seen = {Min(seen.min, point), Max(seen.max, point)};
    }
    // Offsets measured at scale 1 grow in proportion to scale, so a mesh 4 wide and 2 high in a
    // 200 by 200 picture gets 50 at fill 1.
    camera.scale = fill * std::min(width / seen.Size().x, height / seen.Size().y);
    camera.shift = -seen.Centre() * camera.scale;
    return camera;
}

Camera Camera::Enlarged(int factor) const
{
    // Shift is in pixels and grows with the picture; target and convergence belong to the scene
    // and stay.
    return {width * factor, height * factor, right,         up, back, target,
            scale * factor, convergence,     shift * factor};
}

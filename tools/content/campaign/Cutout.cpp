/*
 * Renders a mesh from straight above onto a picture fitted to its bounds and notes where the
 * mesh's origin falls on it. The kinds of cutout differ in light, outline and scale but share one
 * rendering path; a stain is added afterwards to a finished cutout.
 */
#include "content/campaign/Cutout.h"

#include "content/campaign/Noise.h"
#include "content/render/Renderer.h"
#include "engine/chance/Chance.h"

namespace {

constexpr int MARGIN = 3;
constexpr Vector LOW_SUN{-0.5, 0.55, 0.8};

Cutout Cut(const Mesh& mesh, double pixelsPerUnit, const Lighting& lighting)
{
    const Mesh::Bounds bounds = mesh.GetBounds();
    // The camera is first made one pixel wide to learn its scale, and the picture is then sized
    // from that.
    Camera camera = Camera::Overhead(1, bounds.Centre(), 1 / (UNITS_PER_METRE * pixelsPerUnit));
    camera.width = int(bounds.Size().x * camera.scale) + 2 * MARGIN;
    camera.height = int(bounds.Size().z * camera.scale) + 2 * MARGIN;
    return {Render(mesh, camera, lighting), camera.Project({})};
}

} // namespace

Cutout Cutout::Vehicle(const Mesh& mesh)
{
    return Cut(mesh, PIXELS_PER_UNIT, {.sun = {-0.3, 0.35, 1}, .brightness = 0.85, .outline = 0.9});
}

Cutout Cutout::Scenery(const Mesh& mesh)
{
    return Cut(mesh, PIXELS_PER_UNIT, {.sun = LOW_SUN, .brightness = 0.8, .outline = 0.45});
}

Cutout Cutout::Flat(const Mesh& mesh, double pixelsPerUnit)
{
    return Cut(mesh, pixelsPerUnit, {.sun = LOW_SUN, .brightness = 0.75});
}

Cutout Cutout::Stained(Vector color) const
{
    const int rim = std::max(image.width, image.height) / 3;
    Image stain(image.width + 2 * rim, image.height + 2 * rim);
    // Seeding with the width makes the same cutout get the same stain each time.
    Chance chance(image.width);
    const std::vector<float> noise = Noise(7, 7, 4, chance).Sample(stain.width, stain.height);
    for (int y = 0; y < stain.height; ++y) {
        for (int x = 0; x < stain.width; ++x) {
            // Falls from 1 in the middle to 0 halfway along each edge and below 0 in the corners,
            // so the stain fades out before the picture ends.
            const double inside =
                1 - 2 * std::hypot(double(x) / stain.width - 0.5, double(y) / stain.height - 0.5);
            const double alpha = 0.8 * Saturate(inside * 2.4 - noise[y * stain.width + x] * 0.8);
            stain.At(x, y) = {color * alpha, alpha};
        }
    }
    stain.Draw(image, rim, rim);
    // The picture grew by rim on every side, so the origin moves along with it.
    return {std::move(stain), origin + Vector{1, 1} * rim};
}

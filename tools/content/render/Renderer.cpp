/*
 * Turns a mesh into a picture by finding the nearest triangle at several samples in each pixel,
 * lighting those triangles and averaging. The sample map is drawn with an enlarged camera, while
 * Shader works in the final picture's pixels and keeps a second depth map seen from the sun.
 * Resolve joins the two by scaling sample positions down. The outline, made from the picture's
 * alpha, and the ground shadow, made from a flattened mesh, go beneath the result.
 */
#include "content/render/Renderer.h"

#include "content/render/DepthMap.h"

namespace {

constexpr int SAMPLES = 3; // Along each side of a pixel.
constexpr Vector SUNLIGHT{1.15, 1.08, 0.96}, SKYLIGHT{0.44, 0.5, 0.62}, GROUNDLIGHT{0.24, 0.22, 0.2};
constexpr Vector RIMLIGHT{0.30, 0.36, 0.46}, OUTLINE{0.004, 0.004, 0.003};

class Shader {
public:
    // The sun is given along the camera's axes and turned into a world direction here, so the
    // light follows the view. The shadow map is framed on the mesh, so its pixels are as fine as
    // the mesh's size allows.
    Shader(const Mesh& mesh, const Camera& camera, const Lighting& lighting)
        : mesh(mesh), camera(camera), brightness(lighting.brightness),
          sun(Unit(camera.right * lighting.sun.x + camera.up * lighting.sun.y +
                   camera.back * lighting.sun.z)),
          halfway(Unit(sun + camera.back)), rim(Unit(camera.right + camera.up * 0.4 - camera.back * 0.3)),
          shadows(Camera::From(camera.width * 2, camera.width * 2, sun).Framing(mesh, 0.97))
    {
        shadows.Draw(mesh);
        for (const Mesh::Vertex& vertex : mesh.vertices)
            points.push_back(camera.Project(vertex.position));
    }

    Vector Shade(int triangle, Vector pixel) const
    {
        const Mesh::Vertex surface = SurfaceAt(mesh.triangles[triangle], pixel);
        const Vector normal = surface.normal;
        const double facing = Saturate(Dot(normal, sun));
        // Starting two shadow pixels out along the normal keeps a surface from shadowing itself,
        // and a blur of 1 averages nine cells into a softer edge. Surfaces turned from the sun
        // need no look-up.
        const double lit =
            facing > 0 ? shadows.Exposure(surface.position + normal * (2 * shadows.PixelSize()), 1) : 0;
        // A normal.y of -1 takes all ground light and 1 all sky light. Full shadow still lets
        // through 0.12 of the sunlight.
        const Vector light = Mix(GROUNDLIGHT, SKYLIGHT, 0.5 + normal.y / 2) +
                             SUNLIGHT * (facing * Mix(0.12, 1.0, lit)) +
                             RIMLIGHT * Saturate(Dot(normal, rim));
        // Multiplied by lit, so full shadow has no highlight. The power keeps it tight: a cosine
        // of 0.9 is already down to 0.08.
        const double gleam =
            std::pow(Saturate(Dot(normal, halfway)), 24) * lit * (surface.painted ? 0.2 : 0.55);
        return (surface.color * light + Mix(surface.color, SUNLIGHT, 0.2) * gleam) *
               (surface.shade * brightness);
    }

private:
    // Weights each corner by the area of the small triangle that the pixel makes with the other
    // two. Painted cannot be blended and comes from the first corner.
    Mesh::Vertex SurfaceAt(const Mesh::Triangle& corners, Vector pixel) const
    {
        Mesh::Vertex blend{.painted = mesh.vertices[corners[0]].painted, .shade = 0};
        // Starts just above zero, so a triangle whose weights are all zero does not divide by
        // zero.
        double total = 1e-12;
        for (int i = 0; i < 3; ++i) {
            const double area = FacingArea(pixel, points[corners[(i + 1) % 3]], points[corners[(i + 2) % 3]]);
            // The second factor equals the growth that Project gave the corner, which corrects the
            // blend for perspective: depth 2 at convergence 0.1 grows by 1.25, giving z 2.5 and 1
            // + 0.25. The clamp stops rounding at an edge from making a weight negative.
            const double weight = std::max(area, 0.0) * (1 + points[corners[i]].z * camera.convergence);
            const Mesh::Vertex& vertex = mesh.vertices[corners[i]];
            blend.position = blend.position + vertex.position * weight;
            blend.normal = blend.normal + vertex.normal * weight;
            blend.color = blend.color + vertex.color * weight;
            blend.shade += vertex.shade * weight;
            total += weight;
        }
        return {blend.position / total, Unit(blend.normal), blend.color / total, blend.painted,
                blend.shade / total};
    }

    // Held by reference, so the mesh must outlive the shader.
    const Mesh& mesh;
    Camera camera;
    double brightness;
    // Members are set in the order declared here. Halfway and shadows are built from sun, so it
    // must stay ahead of them.
    Vector sun, halfway, rim;
    DepthMap shadows;
    std::vector<Vector> points;
};

// Neighbouring samples of one triangle share a colour, so only edges cost more than one shading.
Image::Pixel Resolve(const DepthMap& samples, const Shader& shader, int x, int y)
{
    constexpr double SHARE = 1.0 / (SAMPLES * SAMPLES);
    Image::Pixel pixel;
    int shaded = DepthMap::NOTHING;
    Vector color;
    for (int i = 0; i < SAMPLES * SAMPLES; ++i) {
        // Pixel 2 takes sample columns 6, 7 and 8.
        const int column = x * SAMPLES + i % SAMPLES, row = y * SAMPLES + i / SAMPLES;
        const int triangle = samples.TriangleAt(column, row);
        if (triangle == DepthMap::NOTHING)
            continue;
        // Capped before averaging, so one very bright sample cannot outweigh the others at an
        // edge. Dividing by SAMPLES brings the sample's centre back to the pixels that Shader
        // projects into.
        if (triangle != shaded)
            color = Min(shader.Shade(triangle, Vector{column + 0.5, row + 0.5} / SAMPLES), {1, 1, 1});
        shaded = triangle;
        // Missed samples add nothing: six hits out of nine give alpha 0.67, with the colour
        // already multiplied by it.
        pixel = {pixel.color + color * SHARE, pixel.alpha + SHARE};
    }
    return pixel;
}

// Averages alpha over a square around each pixel.
Image Blurred(Image image, int radius)
{
    // A pass along the rows and one along the columns give the same mean as the whole square for
    // far fewer reads. Each reads from a copy, or it would average its own results. Colour is left
    // as it was.
    for (const int across : {1, 0}) {
        const Image source = image;
        for (int y = 0; y < image.height; ++y) {
            for (int x = 0; x < image.width; ++x) {
                double sum = 0;
                for (int step = -radius; step <= radius; ++step)
                    sum += source
                               .At(std::clamp(x + step * across, 0, image.width - 1),
                                   std::clamp(y + step * (1 - across), 0, image.height - 1))
                               .alpha;
                image.At(x, y).alpha = sum / (2 * radius + 1);
            }
        }
    }
    return image;
}

Image GroundShadow(Mesh mesh, const Camera& camera)
{
    // Only what is near the ground darkens it.
    mesh = mesh.Where([](Vector point) { return point.y - 0.9; });
    for (Mesh::Vertex& vertex : mesh.vertices)
        vertex.position = vertex.position * Vector{1.05, 0, 0.95};
    DepthMap footprint(camera);
    footprint.Draw(mesh);
    Image shadow(camera.width, camera.height);
    // A height of 512 gives radius 8 and margin 16, which is as far as the two blurs below can
    // spread the shadow.
    const int radius = std::max(1, camera.height / 64),
              margin = 2 * radius; // It fades before the picture ends.
    for (int y = margin; y < camera.height - margin; ++y)
        for (int x = margin; x < camera.width - margin; ++x)
            shadow.At(x, y).alpha = footprint.TriangleAt(x, y) == DepthMap::NOTHING ? 0 : 0.55;
    return Blurred(Blurred(shadow, radius), radius);
}

Image Outlined(const Image& image, double opacity)
{
    Image result = Blurred(image, 1);
    for (Image::Pixel& pixel : result.pixels) {
        // Just outside a straight solid edge the blur leaves a third, which 2.5 raises to 0.83, so
        // the line is nearly at full opacity there.
        const double alpha = Saturate(pixel.alpha * 2.5) * opacity;
        pixel = {OUTLINE * alpha, alpha};
    }
    // The picture goes back on top, so the line shows where the picture is not opaque.
    result.Draw(image, 0, 0);
    return result;
}

} // namespace

Image Render(const Mesh& mesh, const Camera& camera, const Lighting& lighting)
{
    DepthMap samples(camera.Enlarged(SAMPLES));
    samples.Draw(mesh);
    const Shader shader(mesh, camera, lighting);
    Image image(camera.width, camera.height);
    for (int y = 0; y < camera.height; ++y)
        for (int x = 0; x < camera.width; ++x)
            image.At(x, y) = Resolve(samples, shader, x, y);

    // Done before the shadow is added, or the line would run round the shadow too.
    if (lighting.outline > 0)
        image = Outlined(image, lighting.outline);
    if (!lighting.groundShadow)
        return image;
    Image scene = GroundShadow(mesh, camera);
    scene.Draw(image, 0, 0);
    return scene;
}

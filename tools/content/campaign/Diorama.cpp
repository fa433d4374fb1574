/*
 * Composes a picture of a convoy in its landscape. Land, leader, escorts and scenery are gathered
 * into one mesh, tinted with haze by distance, and rendered over a painted backdrop. Camera and
 * random source are shared by all the steps, so the land's far edge meets the painted horizon, and
 * a change in the number of random draws for the scenery also changes the clouds and hills.
 */
#include "content/campaign/Diorama.h"

#include "content/campaign/Cutout.h"
#include "content/campaign/GroundPainter.h"
#include "content/campaign/Noise.h"
#include "content/kit/Sculptor.h"
#include "content/render/Renderer.h"
#include "engine/chance/Chance.h"

namespace {

constexpr int WIDTH = 720, HEIGHT = 300;
constexpr double BEARING = 52, ELEVATION = 13, DISTANCE = 38, PIXELS_PER_METRE = 27;
// The land ends this far behind the leader, at the foot of the hills.
constexpr double DEPTH = 34;
constexpr std::array<Vector, 3> ESCORT_PLACES{{{-5.5, 0, 8.5}, {5.5, 0, -6.5}, {-3, 0, -13}}};

Camera Viewpoint()
{
    Camera camera = Camera::Orbiting(WIDTH, HEIGHT, BEARING, ELEVATION);
    camera.scale = PIXELS_PER_METRE;
    camera.convergence = 1 / DISTANCE;
    camera.shift = {0, HEIGHT * 0.22};
    return camera;
}

// A point of the land, by how far it is across the picture (from -1 to 1) and behind the leader.
Vector OnLand(const Camera& camera, double across, double behind)
{
    // The strip widens with distance as the view does: about 14 m to each side at the leader and
    // twice that 38 m behind. Using 0.53 instead of half lets the land run slightly past the
    // picture's edges.
    const double halfWidth = 0.53 * WIDTH / PIXELS_PER_METRE * (1 + behind / DISTANCE);
    return camera.right * (across * halfWidth) - Cross(camera.right, UP) * behind;
}

Mesh Land(const Camera& camera, const Image& tile)
{
    constexpr int ROWS = 110, COLUMNS = 240;
    const double pixelsPerMetre = tile.width / TILE_WIDTH * UNITS_PER_METRE;
    // The added 100 tiles keep the number positive, since a negative remainder would index outside
    // the tile. The extra half puts the land's origin in the tile's middle: for 512 pixels, 0 m
    // gives 51456 % 512 = 256.
    const auto wrapped = [&](double metres, int size) {
        return (int(metres * pixelsPerMetre + 100.5 * size)) % size;
    };
    std::vector<std::vector<Mesh::Vertex>> rows;
    for (const double share : Spread(ROWS, 0, 1)) {
        std::vector<Mesh::Vertex>& row = rows.emplace_back();
        for (const double across : Spread(COLUMNS, -1, 1)) {
            // The power crowds the rows towards the viewer, where detail shows. Half of them lie
            // within the first third of the depth: a share of 0.5 gives about 0.33, or 2.5 m
            // behind the leader.
            const Vector point = OnLand(camera, across, Mix(-13.0, DEPTH, std::pow(share, 1.6)));
            row.push_back(
                {point, UP, tile.At(wrapped(point.x, tile.width), wrapped(point.z, tile.height)).color});
        }
    }
    Mesh land;
    Sculptor(land, {{0.8, 0.8, 0.8}, true}).Sheet(rows);
    return land;
}

void Place(Mesh& scene, Mesh piece, Vector position)
{
    piece.Move(position);
    scene.Append(piece);
}

// Clouds, and two ranges of hills that rise from the horizon.
Image Backdrop(const Diorama& diorama, double horizon, Chance& chance)
{
    Image image(WIDTH, HEIGHT);
    const std::vector<float> clouds = Noise(4, 12, 4, chance).Sample(WIDTH, HEIGHT);
    // One row of noise for each of the two ranges.
    const std::vector<float> ridges = Noise(5, 2, 4, chance).Sample(WIDTH, 2);
    const Vector hills = diorama.ground.At(0, 0).color * 0.5;
    for (int y = 0; y < HEIGHT; ++y) {
        for (int x = 0; x < WIDTH; ++x) {
            Vector color = Mix(diorama.sky, diorama.haze, Saturate(y / horizon));
            color = Mix(color, diorama.haze * 1.1, Saturate((clouds[y * WIDTH + x] - 0.5) * 4));
            // The far range comes first, higher and paler, so that the lower, darker near one
            // covers it.
            for (const int range : {0, 1}) {
                const double crest = horizon - ridges[range * WIDTH + x] * (range ? 40 : 85);
                // The blend runs over one pixel below the crest, which smooths the ridge line.
                color = Mix(color, Mix(diorama.haze, hills, range ? 0.72 : 0.45), Saturate(y - crest));
            }
            image.At(x, y) = {color, 1};
        }
    }
    return image;
}

} // namespace

Image Diorama::Draw() const
{
    const Camera camera = Viewpoint();
    // Seeded from the leader's mesh, so the same convoy gives the same picture.
    Chance chance(leader.vertices.size());
    Mesh scene = Land(camera, ground);
    scene.Append(leader);
    // There are places for three escorts; at() throws for a fourth.
    for (std::size_t i = 0; i < escorts.size(); ++i)
        Place(scene, escorts[i], ESCORT_PLACES.at(i));
    std::size_t turn = 0;
    // The rows hold 7, 9 and 11 pieces, more as the land widens. The turn runs on from row to row
    // through the scenery, which must not be empty.
    for (const double behind : {19.0, 25.0, 31.0})
        for (const double across : Spread(int(behind / 2.6), -1, 1))
            Place(scene, scenery[turn++ % scenery.size()],
                  OnLand(camera, across + chance.Range(-0.05f, 0.05f), behind));
    // Haze starts 8 m beyond the origin, seen along the view, and reaches its limit of 30% at 42
    // m.
    for (Mesh::Vertex& vertex : scene.vertices)
        vertex.color =
            Mix(vertex.color, haze * 0.7, 0.3 * Saturate((-Dot(vertex.position, camera.back) - 8) / DEPTH));

    Image image = Backdrop(*this, camera.Project(OnLand(camera, 0, DEPTH)).y, chance);
    image.Draw(Render(scene, camera, {.sun = {-0.55, 0.65, 0.55}}), 0, 0);
    return image;
}

/*
 * Estimates how open each vertex is by drawing the meshes from many directions and testing the
 * vertices against each depth map. A mesh is tested as soon as it is drawn, so later meshes do not
 * darken it; painted vertices are tested again once all are in place. The tallies from all
 * directions then become shade.
 */
#include "content/render/Occlusion.h"

#include "content/render/DepthMap.h"

namespace {

constexpr int DIRECTIONS = 40;
constexpr int MAP_SIZE = 224;
constexpr double LOWEST_DIRECTION = -0.35;
constexpr double DEEPEST_SHADE = 0.34;
constexpr double GOLDEN_ANGLE = 2.399963;

struct Tally {
    double seen = 0, possible = 0;
};

Vector SkyDirection(int index)
{
    // Equal steps in y cover equal areas of the sphere. The half step keeps y below 1 (the first
    // is 0.983), so Camera::From is not handed a vertical direction.
    const double y = Mix(1.0, LOWEST_DIRECTION, (index + 0.5) / DIRECTIONS), level = std::sqrt(1 - y * y);
    return {level * std::cos(index * GOLDEN_ANGLE), y, level * std::sin(index * GOLDEN_ANGLE)};
}

void Look(const Mesh& mesh, const DepthMap& map, Vector direction, bool paintOnly,
          std::vector<Tally>& tallies)
{
    for (std::size_t i = 0; i < mesh.vertices.size(); ++i) {
        const Mesh::Vertex& vertex = mesh.vertices[i];
        // The second look counts double, so two thirds of a painted vertex's tally comes from the
        // finished whole. Directions behind the surface are left out of both sums.
        const double weight = Dot(vertex.normal, direction) * (paintOnly ? 2 : 1);
        if (weight <= 0 || (paintOnly && !vertex.painted))
            continue;
        // Looking from a little way out keeps a vertex under a small fitting from staining its whole plate.
        const Vector eye = vertex.position + vertex.normal * map.PixelSize() + direction * 0.05;
        tallies[i].seen += weight * map.Exposure(eye);
        tallies[i].possible += weight;
    }
}

} // namespace

void BakeOcclusion(const std::vector<Mesh*>& meshes)
{
    // Framing needs vertices but no triangles, so the corners of the boxes are enough to keep
    // every mesh inside the picture.
    Mesh corners;
    std::vector<std::vector<Tally>> tallies;
    for (const Mesh* mesh : meshes) {
        const auto [min, max] = mesh->GetBounds();
        for (int i = 0; i < 8; ++i)
            corners.vertices.push_back(
                {{i & 1 ? min.x : max.x, i & 2 ? min.y : max.y, i & 4 ? min.z : max.z}});
        tallies.emplace_back(mesh->vertices.size());
    }

    for (int index = 0; index < DIRECTIONS; ++index) {
        const Vector direction = SkyDirection(index);
        DepthMap map(Camera::From(MAP_SIZE, MAP_SIZE, direction).Framing(corners, 1));
        for (std::size_t i = 0; i < meshes.size(); ++i) {
            // Triangle numbers of several meshes mix in this map, which does no harm because Look
            // reads depths alone.
            map.Draw(*meshes[i]);
            Look(*meshes[i], map, direction, false, tallies[i]);
        }
        for (std::size_t i = 0; i < meshes.size(); ++i)
            Look(*meshes[i], map, direction, true, tallies[i]);
    }

    for (std::size_t i = 0; i < meshes.size(); ++i) {
        for (std::size_t v = 0; v < tallies[i].size(); ++v) {
            const auto [seen, possible] = tallies[i][v];
            // The 0.1 makes a vertex that faced none of the directions fully open, 0.1 / 0.1,
            // where the bare ratio would be zero over zero.
            const double openness = (seen + 0.1) / (possible + 0.1);
            meshes[i]->vertices[v].shade = Mix(DEEPEST_SHADE, 1.0, std::pow(openness, 1.25));
        }
    }
}

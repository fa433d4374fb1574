/*
 * Joins, moves, measures and cuts meshes whose triangles refer to vertices by index, so whatever
 * rebuilds the vertex list must renumber the triangles to match.
 */
#include "content/render/Mesh.h"

#include <map>

void Mesh::Append(const Mesh& other)
{
    // Taken before the insert: the other mesh's vertex 0 lands at this index.
    const auto base = std::uint32_t(vertices.size());
    vertices.insert(vertices.end(), other.vertices.begin(), other.vertices.end());
    for (const auto& [a, b, c] : other.triangles)
        triangles.push_back({base + a, base + b, base + c});
}

void Mesh::Move(Vector offset)
{
    for (Vertex& vertex : vertices)
        vertex.position = vertex.position + offset;
}

Mesh::Bounds Mesh::GetBounds() const
{
    if (vertices.empty())
        return {};
    Bounds bounds{vertices[0].position, vertices[0].position};
    for (const Vertex& vertex : vertices)
        bounds = {Min(bounds.min, vertex.position), Max(bounds.max, vertex.position)};
    return bounds;
}

Mesh Mesh::Where(const Field& field) const
{
    std::vector<double> values;
    for (const Vertex& vertex : vertices)
        values.push_back(field(vertex.position));

    Mesh kept;
    // Keyed by the edge's ends in ascending order, so triangles that share an edge or a corner
    // share one new vertex, and the cut opens no cracks.
    std::map<std::pair<std::uint32_t, std::uint32_t>, std::uint32_t> made;
    // The vertex where the edge from a to b crosses zero, or a itself if both are the same.
    const auto between = [&](std::uint32_t a, std::uint32_t b) {
        const auto [entry, fresh] = made.try_emplace(std::minmax(a, b), kept.vertices.size());
        if (fresh) {
            const Vertex &p = vertices[a], &q = vertices[b];
            // Values of -1 and 3 put the cut a quarter of the way from a to b. Two different ends
            // are passed in just when their signs differ, so the divisor is not zero.
            const double t = a == b ? 0 : values[a] / (values[a] - values[b]);
            kept.vertices.push_back({Mix(p.position, q.position, t), Unit(Mix(p.normal, q.normal, t)),
                                     Mix(p.color, q.color, t), p.painted, Mix(p.shade, q.shade, t)});
        }
        return entry->second;
    };

    for (const Triangle& triangle : triangles) {
        std::vector<std::uint32_t> corners;
        for (int i = 0; i < 3; ++i) {
            // Going round in order keeps the winding. One corner inside gives three corners, two
            // give four, and none gives nothing; a value of exactly zero counts as outside.
            const std::uint32_t a = triangle[i], b = triangle[(i + 1) % 3];
            if (values[a] < 0)
                corners.push_back(between(a, a));
            if ((values[a] < 0) != (values[b] < 0))
                corners.push_back(between(a, b));
        }
        // A fan from the first corner: four corners become 0 1 2 and 0 2 3.
        for (std::size_t i = 2; i < corners.size(); ++i)
            kept.triangles.push_back({corners[0], corners[i - 1], corners[i]});
    }
    return kept;
}

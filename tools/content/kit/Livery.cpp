/*
 * Recolours the vertices of a finished mesh with camouflage and dirt, both driven by sums of sines
 * over position. Dappled sets unpainted triangles aside, then lets each blotch colour claim its
 * share of the paint and offers the next colour what is left. Weather works in place and changes
 * colours alone.
 */
#include "content/kit/Livery.h"

namespace {

const Vector DUST = Color(0x8d7c60);
constexpr double LARGE_PIECE = 1.7;

// Wanders smoothly between about -1 and 1, turning every metre or so.
double Waves(Vector p, double seed)
{
    const double slant = p.z * 2.3 + p.y * 1.9 + p.x * 1.3 + seed * 2.3;
    return 0.7 * std::sin(slant + 1.1 * std::sin(p.x * 2.3 - p.y * 3.1 + seed * 4)) +
           0.3 * std::sin(p.x * 3.3 - p.z * 3.9 + p.y * 1.7 + seed * 5);
}

Mesh TakeUnpainted(Mesh& mesh)
{
    const auto painted = [&](const Mesh::Triangle& triangle) { return mesh.vertices[triangle[0]].painted; };
    Mesh unpainted = mesh;
    std::erase_if(unpainted.triangles, painted);
    std::erase_if(mesh.triangles, std::not_fn(painted));
    return unpainted.Where([](Vector) { return -1; }); // Which sheds the vertices that nothing uses.
}

} // namespace

Mesh Livery::Dappled(Mesh mesh) const
{
    const Mesh::Bounds bounds = mesh.GetBounds();
    const bool large = Length(bounds.Size()) > LARGE_PIECE;
    Mesh done = TakeUnpainted(mesh);
    double seed = 0;
    for (const Vector& color : blotches) {
        // A blotch lies where the waves exceed 0.3. On a small piece the field is constant, so the
        // piece goes whole to one side.
        const auto field = [&](Vector point) { return Waves(large ? point : bounds.Centre(), seed) - 0.3; };
        Mesh blotch = mesh.Where([&](Vector point) { return -field(point); });
        // Dividing by the base keeps the tint: 0.3 on a base of 0.2 becomes 0.6 under a blotch of
        // 0.4. No component of the base may be 0.
        for (Mesh::Vertex& vertex : blotch.vertices)
            vertex.color = vertex.color * color * Vector{1 / base.x, 1 / base.y, 1 / base.z};
        done.Append(blotch);
        mesh = mesh.Where(field);
        ++seed;
    }
    done.Append(mesh);
    return done;
}

void Weather(Mesh& mesh)
{
    for (Mesh::Vertex& vertex : mesh.vertices) {
        if (vertex.painted) {
            const double patchy = Waves(vertex.position * 1.9, 7);
            // With patchy at 0, the share of dust is 0.42 at ground level and reaches 0 at a
            // height of 1.4.
            const double dust = Saturate((1.4 - vertex.position.y) * 0.3 + patchy * 0.09);
            const double fading = 0.92 + patchy * 0.09 + vertex.position.y * 0.05;
            vertex.color = Mix(vertex.color * fading, DUST * 0.8, dust);
        } else {
            vertex.color = vertex.color * (0.86 + 0.14 * Waves(vertex.position * 5, 3));
        }
    }
}

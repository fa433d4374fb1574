#include "content/kit/Livery.h"

namespace {

const Vector DUST = Color(0x8d7c60);

// Wanders smoothly between about -1 and 1, turning every metre or so.
double Waves(Vector p, double seed)
{
    const double slant = p.z * 2.7 + p.y * 2.1 + p.x * 1.5 + seed * 2.3;
    return 0.7 * std::sin(slant + 1.1 * std::sin(p.x * 2.3 - p.y * 3.1 + seed * 4)) +
           0.3 * std::sin(p.x * 3.3 - p.z * 3.9 + p.y * 1.7 + seed * 5);
}

} // namespace

Mesh Livery::Dappled(Mesh mesh) const
{
    Mesh done;
    double seed = 0;
    for (const Vector& color : blotches) {
        const auto field = [seed](Vector point) { return Waves(point, seed) - 0.3; };
        Mesh blotch = mesh.Where([&](Vector point) { return -field(point); });
        for (Mesh::Vertex& vertex : blotch.vertices)
            if (vertex.painted)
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
        if (!vertex.painted)
            continue;
        const double patchy = Waves(vertex.position * 1.9, 7);
        const double dust = Saturate((1.25 - vertex.position.y) * 0.3 + patchy * 0.05);
        const double fading = 0.92 + patchy * 0.06 + vertex.position.y * 0.05;
        vertex.color = Mix(vertex.color * fading, DUST * 0.8, dust);
    }
}

#pragma once

#include "content/kit/Material.h"
#include "content/render/Mesh.h"

// Adds simple solids to a mesh. It is a small value that carries a place and a material; the methods that
// change either return a changed copy: `s.At(hub).In(BRASS).Rod(...)`.
class Sculptor {
public:
    struct Frame {
        Vector origin, x = ACROSS, y = UP, z = AHEAD;

        Vector Direction(Vector local) const { return x * local.x + y * local.y + z * local.z; }
        Vector Point(Vector local) const { return origin + Direction(local); }
    };

    // A point of a lathe's profile.
    struct Turn {
        double radius, along;
    };

    // A point of an outline seen from the side.
    struct Corner {
        double z, y;
    };

    Sculptor(Mesh& mesh, Material material) : mesh(&mesh), material(material) {}

    Sculptor In(Material other) const;
    Sculptor Toned(double factor) const { return In(material.Toned(factor)); }
    // Gives round things so many times more sides than they ask for.
    Sculptor Finer(double factor) const;
    Sculptor Within(const Frame& inner) const;
    Sculptor At(Vector origin) const { return Within({origin}); }
    Sculptor Turned(double degrees) const;  // The nose goes towards +X.
    Sculptor Pitched(double degrees) const; // The nose goes up.
    Sculptor Rolled(double degrees) const;  // The top goes towards +X.
    Sculptor Scaled(Vector factors) const;
    Sculptor Mirrored() const { return Scaled({-1, 1, 1}); }
    std::array<Sculptor, 2> BothSides() const { return {*this, Mirrored()}; }

    const Frame& GetFrame() const { return frame; }
    const Material& GetMaterial() const { return material; }

    // With sharp edges, for what is small or thin: 12 triangles.
    void Block(Vector centre, Vector size) const;
    // With rounded edges: 44 triangles. Without a bevel, one is chosen to suit the size.
    void Box(Vector centre, Vector size, double bevel = 0) const;
    // A lid that lies on something: no underside, and bright chamfered edges. 10 triangles.
    void Slab(Vector foot, Vector size) const;
    // A block that runs from one point to another.
    void Beam(Vector from, Vector to, double width, double height) const;
    // An outline, all of it in sight of its first corner, drawn out between two values of x.
    void Prism(const std::vector<Corner>& outline, double fromX, double toX) const;

    // Spins a profile about an axis. Seen with the axis upright, the solid lies to the left of the profile.
    void Lathe(Vector origin, Vector axis, const std::vector<Turn>& profile, int sides = 10) const;
    void Rod(Vector from, Vector to, double radius, int sides = 8) const;
    // A rod with rounded rims.
    void Drum(Vector from, Vector to, double radius, int sides = 12) const;
    void Disc(Vector centre, Vector normal, double radius, int sides = 10) const;
    void Ball(Vector centre, double radius, int sides = 6) const;
    void Hoop(Vector centre, Vector axis, double radius, double wire, int sides = 12) const;
    // An open-ended tube through the points.
    void Pipe(const std::vector<Vector>& path, double radius, int sides = 6) const;
    // The same with its corners rounded off.
    void Hose(const std::vector<Vector>& path, double radius, int sides = 6) const;
    void Spring(Vector from, Vector to, double radius, int turns) const;
    void Bolt(Vector seat, Vector normal, double radius) const;
    void BoltCircle(Vector centre, Vector normal, double radius, int count, double boltRadius) const;

    // A flat polygon, all of it in sight of its first corner, counter-clockwise seen from outside.
    void Face(const std::vector<Vector>& corners) const;
    // The back of such a polygon. It lies a little way behind, since the game shows the inner faces of an
    // unfinished part and two in one plane would flicker.
    void Back(std::vector<Vector> corners) const;
    // Joins rows of vertices into a surface that faces the way their normals do. Their colours tint the
    // material.
    void Sheet(const std::vector<std::vector<Mesh::Vertex>>& rows, bool closed = false) const;

private:
    std::vector<Vector> Round(Vector axis, int sides) const;
    std::uint32_t Add(Vector position, Vector normal, Vector tint = {1, 1, 1}) const;
    void Join(std::uint32_t a, std::uint32_t b, std::uint32_t c) const;
    void Join(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) const;

    Mesh* mesh;
    Material material;
    Frame frame;
    double fineness = 1;
};

// The middles of `count` equal shares of the stretch between two values.
std::vector<double> Spread(int count, double from, double to);
// `count` directions evenly around an axis.
std::vector<Vector> Spokes(Vector axis, int count);

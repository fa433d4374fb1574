/*
 * Draws a four-cornered patch as a grid of vertices, with worn edges brightened and their normals
 * bent outwards. Draw picks the grid lines with Stations, blends corners and normals at each
 * crossing, and passes the rows to the Sculptor. The normals must be filled in beforehand, as Flat
 * does.
 */
#include "content/kit/Plate.h"

namespace {

constexpr double WORN_WIDTH = 0.03;

// By the distance from a worn edge: bright on it, grimy just inside, and fading towards the middle.
double Tone(double distance)
{
    // The exact comparison works because Stations begins with exactly 0 and ends with exactly 1.
    return distance == 0 ? 1.6 : Mix(0.8, 1.03, Saturate(distance / 0.4));
}

// Where the lines of the grid fall along one side, from 0 to 1.
std::vector<double> Stations(double length, double cellSize, bool wornStart, bool wornEnd)
{
    // A side of 1.2 with cells of 0.46 gets three cells. If both ends are worn, the lines fall at
    // 0, 0.025, 1/3, 2/3, 0.975 and 1. The cap of 0.3 keeps the two margins of a very short side
    // from crossing.
    const int cells = std::max(1, int(std::lround(length / cellSize)));
    const double margin = std::min(WORN_WIDTH / length, 0.3);
    std::vector<double> stations{0};
    if (wornStart)
        stations.push_back(margin);
    for (int i = 1; i < cells; ++i)
        stations.push_back(double(i) / cells);
    if (wornEnd)
        stations.push_back(1 - margin);
    stations.push_back(1);
    return stations;
}

Vector Blend(const std::array<Vector, 4>& values, double u, double v)
{
    return Mix(Mix(values[0], values[1], u), Mix(values[3], values[2], u), v);
}

} // namespace

Plate Plate::Flat(const std::array<Vector, 4>& corners, bool worn)
{
    Plate plate{corners};
    plate.normals.fill(Unit(plate.Facing()));
    plate.worn.fill(worn);
    return plate;
}

bool Plate::Touches(Vector point) const
{
    for (int i = 0; i < 4; ++i) {
        const Vector a = corners[i], b = corners[(i + 1) % 4];
        // The two distances add up to the length of the edge just when the point lies on it.
        if (Length(point - a) + Length(point - b) < Length(b - a) + 1e-7)
            return true;
    }
    return false;
}

void Plate::Draw(const Sculptor& sculptor, double cellSize) const
{
    const auto edge = [this](int i) { return corners[(i + 1) % 4] - corners[i]; };
    const auto longer = [&](int i) { return std::max(Length(edge(i)), Length(edge(i + 2))); };
    std::vector<std::vector<Mesh::Vertex>> rows;
    // Rows run from edge 0 to edge 2 and columns from edge 3 to edge 1, which decides the worn
    // flags passed here and the order of the distances below.
    for (const double v : Stations(longer(1), cellSize, worn[0], worn[2])) {
        rows.emplace_back();
        for (const double u : Stations(longer(0), cellSize, worn[3], worn[1])) {
            const Vector normal = Unit(Blend(normals, u, v));
            const double distances[] = {v * longer(1), (1 - u) * longer(0), (1 - v) * longer(1),
                                        u * longer(0)};
            Vector rounding;
            double nearest = 1;
            for (int i = 0; i < 4; ++i) {
                if (worn[i])
                    nearest = std::min(nearest, distances[i]);
                // This cross product points out of the plate. Where two worn edges meet, both
                // contribute, and the normal leans out diagonally.
                if (worn[i] && distances[i] == 0)
                    rounding = rounding + Unit(Cross(edge(i), normal)) * 0.7;
            }
            rows.back().push_back({Blend(corners, u, v), normal + rounding, Vector{1, 1, 1} * Tone(nearest)});
        }
    }
    sculptor.Sheet(rows);
}

void Plate::DrawSheet(const Sculptor& sculptor) const
{
    Draw(sculptor);
    sculptor.Back({corners.begin(), corners.end()});
}

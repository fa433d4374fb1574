/*
 * Projects triangles through a camera and keeps, for each pixel, the greatest nearness drawn so
 * far and the triangle it came from. Draw adds to what is already there, and Exposure answers from
 * what has been drawn up to that moment. Triangle numbers restart at 0 with each mesh, so they
 * identify a triangle just when the map holds one mesh.
 */
#include "content/render/DepthMap.h"

DepthMap::DepthMap(const Camera& camera) : camera(camera), cells(std::size_t(camera.width) * camera.height) {}

void DepthMap::Draw(const Mesh& mesh)
{
    std::vector<Vector> points;
    points.reserve(mesh.vertices.size());
    for (const Mesh::Vertex& vertex : mesh.vertices)
        points.push_back(camera.Project(vertex.position));
    int index = 0;
    for (const auto& [a, b, c] : mesh.triangles)
        Fill(points[a], points[b], points[c], index++);
}

void DepthMap::Fill(Vector a, Vector b, Vector c, int triangle)
{
    // Drops triangles that face away or are seen edge on, which also keeps the division below from
    // zero.
    const double area = FacingArea(a, b, c);
    if (area < 1e-9)
        return;
    // Nearness gained per pixel to the right. It is taken before the sort, since a swap would
    // reverse the numerator's sign but not the stored area's.
    const double slope = ((c.z - a.z) * (b.y - a.y) - (b.z - a.z) * (c.y - a.y)) / area;
    if (a.y > b.y)
        std::swap(a, b);
    if (b.y > c.y)
        std::swap(b, c);
    if (a.y > b.y)
        std::swap(a, b);

    // The first pixel whose centre lies past the edge: 2.3 gives 2 and 2.6 gives 3, so triangles
    // side by side neither overlap nor leave a gap.
    const auto pixel = [](double edge, int limit) { return int(std::clamp(edge + 0.5, 0.0, double(limit))); };
    for (int y = pixel(a.y, camera.height), bottom = pixel(c.y, camera.height); y < bottom; ++y) {
        const double row = y + 0.5;
        // Each row lies past a.y and no further than c.y, so the edges chosen below are never
        // level and the divisor is above zero.
        const auto crossing = [row](Vector p, Vector q) { return Mix(p, q, (row - p.y) / (q.y - p.y)); };
        Vector left = crossing(a, c), right = row <= b.y ? crossing(a, b) : crossing(b, c);
        if (left.x > right.x)
            std::swap(left, right);
        for (int x = pixel(left.x, camera.width), end = pixel(right.x, camera.width); x < end; ++x) {
            const auto nearness = float(left.z + (x + 0.5 - left.x) * slope);
            if (Cell& cell = cells[y * camera.width + x]; nearness > cell.nearness)
                cell = {nearness, triangle};
        }
    }
}

double DepthMap::Exposure(Vector point, int blur) const
{
    const Vector seen = camera.Project(point);
    const int column = int(seen.x), row = int(seen.y);
    if (column < blur || row < blur || column >= camera.width - blur || row >= camera.height - blur)
        return 1;
    // The margin keeps a surface from hiding itself, and widens with the blur. Untouched cells, at
    // -1e9, count as open.
    const double nearness = seen.z + PixelSize() * (1 + blur);
    int open = 0;
    for (int y = row - blur; y <= row + blur; ++y)
        for (int x = column - blur; x <= column + blur; ++x)
            open += cells[y * camera.width + x].nearness <= nearness;
    return open / double((2 * blur + 1) * (2 * blur + 1));
}

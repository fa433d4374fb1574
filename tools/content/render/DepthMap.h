#pragma once

#include "content/render/Camera.h"

// The nearest triangle under each pixel of a camera. Pictures, shadows and baked shade all start from one.
class DepthMap {
public:
    static constexpr int NOTHING = -1;

    explicit DepthMap(const Camera& camera);

    void Draw(const Mesh& mesh);

    // An index into the mesh that was drawn there.
    int TriangleAt(int x, int y) const { return cells[y * camera.width + x].triangle; }
    // How much of the camera a point sees, from 0 to 1, averaged over the pixels within `blur` of it.
    double Exposure(Vector point, int blur = 0) const;
    double PixelSize() const { return 1 / camera.scale; }

private:
    struct Cell {
        float nearness = -1e9;
        int triangle = NOTHING;
    };

    void Fill(Vector a, Vector b, Vector c, int triangle);

    Camera camera;
    std::vector<Cell> cells;
};

// Twice the area of a projected triangle; positive if it faces the camera.
inline double FacingArea(Vector a, Vector b, Vector c)
{
    return (c.x - a.x) * (b.y - a.y) - (c.y - a.y) * (b.x - a.x);
}

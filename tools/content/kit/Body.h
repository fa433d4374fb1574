#pragma once

#include "content/kit/Line.h"
#include "content/kit/Plate.h"

#include <optional>

// A shell of armour: a hull, a casemate or a turret. It is stretched over outlines stacked from the floor up,
// and comes apart into the plates that a player fits one by one.
class Body {
public:
    enum class Region { FRONT, REAR, LOWER, UPPER };

    struct Hit {
        Vector point, normal;
    };

    Body(const Line& line, Vector pivot);

    void AddRing(const Line& line);

    bool IsTurning() const { return turning; }
    void Draw(Region region, Mesh& mesh, Material paint) const;
    // Where a ray first meets the outside.
    std::optional<Hit> Cast(Vector from, Vector direction) const;

private:
    void Stretch();
    void Smooth(Plate& plate) const;
    Region RegionOf(const Plate& plate) const;
    const Plate* Neighbour(const Plate& plate, int edge) const;
    bool Flush(const Plate& a, const Plate& b) const;
    Vector Inside(Vector corner) const;
    void DrawPlate(const Plate& plate, Mesh& mesh, Material paint) const;

    bool turning, rounded, roofless, floorless;
    double thickness, waist, flushCosine, opening;
    Vector pivot, origin;
    std::vector<std::vector<Vector>> rings;
    std::vector<Plate> plates;
    Mesh skin;
    Mesh::Bounds bounds;
};

#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// A vehicle's look as it is downloaded: one triangle mesh and one icon for each part.
// Units are metres, +Y is up and the nose points to +Z; the vehicle stands on y = 0, centred on the origin.
struct VehicleAsset {
    static constexpr int PART_COUNT = 22;

    using Triple = std::array<float, 3>;

    // Laid out so that an array of them goes to the graphics card as it is.
    struct Vertex {
        Triple position;
        Triple normal;
        Triple color;  // Linear, with the baked shade already multiplied in.
        float painted; // 1 where camouflage covers the colour, otherwise 0.
        float shade;   // The baked shade alone, from 0 to 1, to darken camouflage by.

        bool operator==(const Vertex&) const = default;
    };

    struct Bounds {
        Triple min;
        Triple max;
    };

    struct Part {
        int number = 0;
        std::string name;
        std::vector<Vertex> vertices;
        std::vector<std::uint32_t> indices; // Triangles, counter-clockwise seen from outside.
        std::string icon;                   // The bytes of a PNG file.

        Bounds GetBounds() const;
        bool operator==(const Part&) const = default;
    };

    int type = 0;
    std::vector<Part> parts; // Numbers 1 to PART_COUNT, in that order.

    // Reads glTF binary that nobody has vouched for. Throws std::invalid_argument unless it is a whole
    // vehicle.
    static VehicleAsset Parse(std::string_view bytes);
    std::string Write() const;

    bool operator==(const VehicleAsset&) const = default;
};

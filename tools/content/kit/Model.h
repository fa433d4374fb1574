#pragma once

#include "content/render/Mesh.h"

#include <filesystem>
#include <string>

// A vehicle as the kit builds it from a description; content/vehicles/README.md explains those.
struct Model {
    struct Part {
        std::string name;
        Mesh fixed;
        Mesh turning; // What swings with the gun.
        Mesh sample;  // The piece that stands for the part on its icon, if the whole would not read well.
        double iconBearing = 38;

        Mesh Whole() const;
    };

    std::string name;
    int type = 0;
    Vector pivot;
    std::vector<Part> parts;

    // Throws std::invalid_argument naming the file and line at fault.
    static Model Load(const std::filesystem::path& file);
    // Every description in a folder, by type.
    static std::vector<Model> LoadAll(const std::filesystem::path& folder);

    // The parts fitted one after another up to this share of them all.
    Mesh Built(double share = 1) const;
    Mesh Fixed() const;
    Mesh Turning() const;
};

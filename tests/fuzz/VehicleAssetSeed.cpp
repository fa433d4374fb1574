// Writes the smallest whole vehicle, as a seed for the fuzz target of vehicle assets: glTF binary is no text
// to keep beside the others.

#include "vehicles/asset/VehicleAsset.h"

#include <fstream>
#include <iostream>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "Usage: vehicle-asset-seed FILE\n";
        return 2;
    }
    VehicleAsset asset{.type = 1};
    for (int number = 1; number <= VehicleAsset::PART_COUNT; ++number) {
        const float x = static_cast<float>(number) / 10;
        asset.parts.push_back({.number = number,
                               .name = "part" + std::to_string(number),
                               .vertices = {{{x, 0, 0}, {0, 1, 0}, {0.5f, 0.5f, 0.5f}, 1, 1},
                                            {{x, 1, 0}, {0, 1, 0}, {0.5f, 0.5f, 0.5f}, 0, 1},
                                            {{x, 0, 1}, {0, 1, 0}, {0.5f, 0.5f, 0.5f}, 0, 0.5f}},
                               .indices = {0, 1, 2},
                               .icon = std::string("\x89PNG\r\n\x1a\n", 8)});
    }
    std::ofstream(argv[1], std::ios::binary) << asset.Write();
    return 0;
}

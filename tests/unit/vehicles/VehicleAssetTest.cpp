/*
 * Checks that a vehicle survives being written to a binary file and read back, and that Parse
 * refuses damaged input with std::invalid_argument. SmallVehicle builds the smallest vehicle that
 * Parse accepts here. One test breaks its fields before writing; another breaks the written file
 * through Tampered, which reaches values the types could not hold.
 */
#include "vehicles/asset/VehicleAsset.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <cstring>
#include <functional>

namespace {

VehicleAsset SmallVehicle()
{
    VehicleAsset asset{.type = 4};
    for (int number = 1; number <= VehicleAsset::PART_COUNT; ++number) {
        // Each part is a single triangle. The icon begins with the PNG signature and is 11 bytes
        // long, so its length is not a multiple of four.
        VehicleAsset::Part part{number, "Wheels", {}, {0, 1, 2}, "\x89PNG\r\n\x1a\nodd"};
        for (const float x : {-1.f, 0.f, 2.f})
            part.vertices.push_back({{x, float(number), x * x}, {0, 1, 0}, {.1f, .2f, .3f}, 1, .5f});
        asset.parts.push_back(part);
    }
    return asset;
}

// The small vehicle's file with one value of its document replaced.
std::string Tampered(const std::string& pointer, const std::string& value)
{
    // The total length stands at byte 8, the length of the JSON text at byte 12 and the text
    // itself at byte 20.
    std::string file = SmallVehicle().Write();
    std::uint32_t length = 0;
    std::memcpy(&length, &file[12], 4);
    auto document = nlohmann::json::parse(file.substr(20, length));
    // A marker goes in first and is swapped for the raw value after the dump. That way the value
    // never passes through this JSON library, which matters for huge numbers and deep nesting.
    document[nlohmann::json::json_pointer(pointer)] = "@";
    std::string text = document.dump();
    text.replace(text.find("\"@\""), 3, value);
    // Spaces pad the text to a multiple of four, for example from 1001 to 1004 bytes. Both lengths
    // are then rewritten, so that the replaced value is the only thing wrong with the file.
    text.resize((text.size() + 3) / 4 * 4, ' ');
    file.replace(20, length, text);
    const std::uint32_t total = file.size(), textLength = text.size();
    std::memcpy(&file[8], &total, 4);
    std::memcpy(&file[12], &textLength, 4);
    return file;
}

} // namespace

TEST(VehicleAsset, ReadsBackWhatItWrote)
{
    const VehicleAsset asset = VehicleAsset::Parse(SmallVehicle().Write());
    EXPECT_EQ(asset, SmallVehicle());
    // Part 3 has x values -1, 0 and 2, y = 3 and z = x * x. The smallest z therefore comes from
    // the middle vertex and not from the one with the smallest x.
    EXPECT_EQ(asset.parts[2].GetBounds().min, (VehicleAsset::Triple{-1, 3, 0}));
    EXPECT_EQ(asset.parts[2].GetBounds().max, (VehicleAsset::Triple{2, 3, 4}));
}

TEST(VehicleAsset, RefusesAnUnsoundVehicle)
{
    const std::function<void(VehicleAsset&)> faults[] = {
        [](auto& asset) { asset.parts.pop_back(); },
        [](auto& asset) { asset.parts[3].number = 9; },
        [](auto& asset) { asset.parts[3].indices[1] = 3; },
        [](auto& asset) { asset.parts[3].indices.pop_back(); },
        [](auto& asset) { asset.parts[3].indices.clear(); },
        [](auto& asset) { asset.parts[3].vertices[1].position[0] = NAN; },
        [](auto& asset) { asset.parts[3].icon = "<svg/>"; },
    };
    for (const auto& fault : faults) {
        VehicleAsset asset = SmallVehicle();
        fault(asset);
        EXPECT_THROW(VehicleAsset::Parse(asset.Write()), std::invalid_argument) << &fault - faults;
    }
}

TEST(VehicleAsset, RefusesAHostileFile)
{
    // A harmless change must still parse. Otherwise the refusals below could come from the
    // tampering itself.
    ASSERT_EQ(VehicleAsset::Parse(Tampered("/scenes/0/extras/type", "7")).type, 7);
    // Type 11 is a known vehicle type and is refused all the same. The large byteOffset is 2^64 -
    // 4, so adding a length to it in 64 bits wraps round to a small number.
    const std::pair<std::string, std::string> changes[] = {
        {"/scenes/0/extras/type", "0"},
        {"/scenes/0/extras/type", "11"},
        {"/scenes/0/extras/type", "99"},
        {"/scenes/0/nodes/0", "99"},
        {"/meshes/0/primitives/0/attributes/POSITION", "9999"},
        {"/meshes/0/primitives/0/indices", "9999"},
        {"/accessors/0/bufferView", "9999"},
        {"/accessors/5/count", "3000000000"},
        {"/bufferViews/1/byteOffset", "18446744073709551612"},
        {"/bufferViews/0/byteOffset", "99999"},
        {"/buffers/0/uri", "\"/dev/zero\""},
        {"/buffers/0/byteLength", "0"},
        {"/buffers/1", R"({"byteLength": 4})"},
        {"/images/0", R"({"uri": "/dev/zero"})"},
        {"/extras", std::string(200000, '[') + std::string(200000, ']')},
    };
    for (const auto& [pointer, value] : changes)
        EXPECT_THROW(VehicleAsset::Parse(Tampered(pointer, value)), std::invalid_argument) << pointer;

    const std::string file = SmallVehicle().Write();
    // 19 bytes end just before the JSON text would start.
    for (const std::size_t size : {std::size_t(0), std::size_t(19), std::size_t(200), file.size() - 4})
        EXPECT_THROW(VehicleAsset::Parse(file.substr(0, size)), std::invalid_argument) << size;
}

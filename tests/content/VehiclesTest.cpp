#include "vehicles/asset/VehicleAsset.h"
#include "vehicles/design/GameDesign.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <png.h>

#include <fstream>

namespace {

constexpr std::size_t TRIANGLE_BUDGET = 20000;

std::string ReadBundled(const std::string& path)
{
    std::ifstream stream(BUNDLE_DIR "/" + path, std::ios::binary);
    EXPECT_TRUE(stream) << path;
    return {std::istreambuf_iterator<char>(stream), {}};
}

// It must decode, and show something on a transparent ground.
void ExpectCutOut(const std::string& bytes, const std::string& what)
{
    png_image png{.version = PNG_IMAGE_VERSION};
    ASSERT_TRUE(png_image_begin_read_from_memory(&png, bytes.data(), bytes.size())) << what;
    png.format = PNG_FORMAT_RGBA;
    std::vector<std::array<png_byte, 4>> pixels(std::size_t(png.width) * png.height);
    ASSERT_TRUE(png_image_finish_read(&png, nullptr, pixels.data(), 0, nullptr)) << what;
    EXPECT_GT(std::ranges::count_if(pixels, [](const auto& pixel) { return pixel[3] == 255; }), 200) << what;
    EXPECT_EQ(pixels.front()[3], 0) << what;
}

class Vehicle : public testing::TestWithParam<VehicleType> {
protected:
    const std::string name{AssetNameOf(GetParam())};
};

} // namespace

TEST_P(Vehicle, HasThePartsOfItsDesign)
{
    const VehicleAsset asset = VehicleAsset::Parse(ReadBundled("host/assets/" + name + ".glb"));
    const VehicleGameDesign& design = *GameDesign::VEHICLES_BY_TYPE().at(GetParam());
    EXPECT_EQ(asset.type, int(GetParam()));
    ASSERT_EQ(asset.parts.size(), design.Parts.size());

    std::size_t triangles = 0;
    float lowest = 1;
    for (const VehicleAsset::Part& part : asset.parts) {
        EXPECT_EQ(part.name, design.Parts.at(part.number - 1)->Name);
        EXPECT_GT(part.indices.size() / 3, 50u) << part.name;
        ExpectCutOut(part.icon, part.name);
        triangles += part.indices.size() / 3;
        lowest = std::min(lowest, part.GetBounds().min[1]);
    }
    EXPECT_LE(triangles, TRIANGLE_BUDGET);
    EXPECT_NEAR(lowest, 0, 0.03);
}

TEST_P(Vehicle, HasItsPictures)
{
    for (const char* ending : {".png", "-hull.png", "-turret.png"})
        ExpectCutOut(ReadBundled("vehicles/" + name + ending), name + ending);

    const auto places = nlohmann::json::parse(ReadBundled("vehicles/battle.json")).at(name);
    EXPECT_NEAR(places.at("pivotX"), 0.5, 0.1);
    EXPECT_NEAR(places.at("pivotY"), 0.5, 0.3);
    EXPECT_GT(places.at("muzzle"), 0.05);
    EXPECT_LT(places.at("muzzle"), 0.5);
}

INSTANTIATE_TEST_SUITE_P(All, Vehicle, testing::ValuesIn(BUILDABLE_VEHICLES),
                         [](const auto& info) { return std::string(AssetNameOf(info.param)); });

// Turns the descriptions in content/vehicles into downloadable assets, icons and battle pictures.

#include "content/kit/Portraits.h"
#include "vehicles/asset/VehicleAsset.h"

#include <nlohmann/json.hpp>

#include <future>
#include <iostream>

namespace {

constexpr int BATTLE_PICTURE_SIZE = 192;

VehicleAsset::Triple ToTriple(Vector vector)
{
    return {float(vector.x), float(vector.y), float(vector.z)};
}

VehicleAsset ToAsset(const Model& model)
{
    VehicleAsset asset{.type = model.type};
    for (const Model::Part& source : model.parts) {
        VehicleAsset::Part part{.number = int(asset.parts.size()) + 1, .name = source.name};
        const Mesh mesh = source.Whole();
        for (const Mesh::Vertex& vertex : mesh.vertices)
            part.vertices.push_back({ToTriple(vertex.position), ToTriple(vertex.normal),
                                     ToTriple(Min(vertex.color * vertex.shade, {1, 1, 1})),
                                     float(vertex.painted), float(vertex.shade)});
        for (const Mesh::Triangle& triangle : mesh.triangles)
            part.indices.insert(part.indices.end(), triangle.begin(), triangle.end());
        part.icon = PartIcon(source).ToPng();
        asset.parts.push_back(std::move(part));
    }
    return asset;
}

// Returns the vehicle's entry in battle.json.
nlohmann::ordered_json Publish(const Model& model, const std::filesystem::path& bundle)
{
    SaveFile(bundle / "host/assets" / (model.name + ".glb"), ToAsset(model).Write());
    const std::string stem = bundle / "vehicles" / model.name;
    SaveFile(stem + ".png", VehicleIcon(model).ToPng());
    const BattlePictures battle = DrawForBattle(model, BATTLE_PICTURE_SIZE);
    SaveFile(stem + "-hull.png", battle.hull.ToPng());
    SaveFile(stem + "-turret.png", battle.turret.ToPng());
    return {{"pivotX", battle.pivotX}, {"pivotY", battle.pivotY}, {"muzzle", battle.muzzle}};
}

} // namespace

int main(int argc, char** argv)
try {
    if (argc != 3)
        throw std::invalid_argument("Usage: build-vehicles CONTENT_DIR BUNDLE_DIR");
    const std::filesystem::path content = argv[1], bundle = argv[2];
    const std::vector<Model> models = Model::LoadAll(content / "vehicles");

    std::vector<std::future<nlohmann::ordered_json>> jobs;
    for (const Model& model : models)
        jobs.push_back(std::async(std::launch::async, Publish, std::cref(model), bundle));
    nlohmann::ordered_json battle;
    for (std::size_t i = 0; i < models.size(); ++i)
        battle[models[i].name] = jobs[i].get();
    SaveFile(bundle / "vehicles/battle.json", battle.dump(2) + "\n");
} catch (const std::exception& fault) {
    std::cerr << fault.what() << '\n';
    return 1;
}

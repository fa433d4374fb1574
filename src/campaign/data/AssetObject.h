#pragma once

#include "campaign/data/VehicleTemplate.h"

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <optional>
#include <string_view>

// One JSON object of the root or of a level container. Unlike the document, an asset is taken whole or not at
// all: a value that is missing or out of its range throws std::invalid_argument with the path to it.
class AssetObject {
public:
    static AssetObject Parse(std::string_view text, std::string name);

    bool Has(const char* key) const;

    // A value without a fallback is required.
    std::string Text(const char* key, std::optional<std::string> fallback = {}) const;
    float Number(const char* key, float min, float max, std::optional<float> fallback = {}) const;
    int Whole(const char* key, int min, int max, std::optional<int> fallback = {}) const;
    Vec2 Point(const char* key, std::optional<Vec2> fallback = {}) const;
    Vec2 Size(const char* key, std::optional<Vec2> fallback = {}) const;
    bool Flag(const char* key) const;
    SerializedBigNumber Amount(const char* key, const char* fallback) const;
    AssetObject Object(const char* key) const;

    // A list that is missing is empty.
    std::vector<AssetObject> Objects(const char* key) const;
    std::vector<Vec2> Points(const char* key) const;

    Sprite AsSprite() const;
    GunTemplate AsGun() const;
    VehicleTemplate AsVehicle() const;

    [[noreturn]] void Refuse(const char* key) const;

private:
    using Json = nlohmann::json;

    AssetObject(std::shared_ptr<const Json> object, std::string path);

    const Json& Value(const char* key) const;
    const Json& List(const char* key) const;
    Vec2 ToPoint(const Json& pair, const char* key) const;

    std::shared_ptr<const Json> object;
    std::string path;
};

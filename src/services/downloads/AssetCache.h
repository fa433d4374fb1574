#pragma once

#include "services/downloads/Catalogue.h"

#include <filesystem>
#include <optional>

// The assets that are on the device. Each file is named "<name>.<SHA-256>", so it can be checked without the
// catalogue, and one that fails its check counts as absent.
class AssetCache {
public:
    explicit AssetCache(std::filesystem::path folder) : folder(std::move(folder)) {}

    std::optional<std::string> Read(const Catalogue::Entry& entry) const;
    // Whichever version was kept.
    std::optional<std::string> ReadAny(std::string_view name) const;
    // Takes the place of any other version. Throws std::runtime_error.
    void Keep(const Catalogue::Entry& entry, std::string_view bytes) const;

private:
    std::filesystem::path FileOf(const Catalogue::Entry& entry) const;
    std::vector<std::filesystem::path> VersionsOf(std::string_view name) const;

    std::filesystem::path folder;
};

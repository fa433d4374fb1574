/*
 * Keeps downloaded files on disk and trusts none of them until its contents hash to the digest
 * that ends its name. Reading by entry opens one exact version; reading by name takes the first
 * version that passes.
 */
#include "services/downloads/AssetCache.h"

#include "engine/files/Files.h"

#include <fmt/format.h>

namespace {

std::optional<std::string> ReadChecked(const std::filesystem::path& file)
{
    auto bytes = Files::Read(file);
    if (bytes && file.extension() != '.' + Catalogue::Sha256(*bytes))
        bytes.reset();
    return bytes;
}

} // namespace

std::optional<std::string> AssetCache::Read(const Catalogue::Entry& entry) const
{
    return ReadChecked(FileOf(entry));
}

std::optional<std::string> AssetCache::ReadAny(std::string_view name) const
{
    for (const std::filesystem::path& file : VersionsOf(name))
        if (auto bytes = ReadChecked(file))
            return bytes;
    return std::nullopt;
}

void AssetCache::Keep(const Catalogue::Entry& entry, std::string_view bytes) const
{
    const std::filesystem::path kept = FileOf(entry);
    // Written before the other versions go: if this throws, the loop is not reached and they can
    // still be read.
    Files::Replace(kept, bytes);
    for (const std::filesystem::path& file : VersionsOf(entry.Name()))
        if (file != kept)
            std::filesystem::remove(file);
}

std::filesystem::path AssetCache::FileOf(const Catalogue::Entry& entry) const
{
    return folder / fmt::format("{}.{}", entry.Name(), entry.sha256);
}

std::vector<std::filesystem::path> AssetCache::VersionsOf(std::string_view name) const
{
    // The point ends the name, so "ship" matches "ship.0a1b" but not "shipyard.0a1b".
    const std::string prefix = fmt::format("{}.", name);
    std::vector<std::filesystem::path> versions;
    // With an error code, a missing folder gives an empty list instead of an exception.
    std::error_code mayBeAbsent;
    for (const auto& file : std::filesystem::directory_iterator(folder, mayBeAbsent))
        if (file.path().filename().string().starts_with(prefix))
            versions.push_back(file.path());
    return versions;
}

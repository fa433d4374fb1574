#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The content host's list of its assets, against which every download is checked.
struct Catalogue {
    // On the host.
    static constexpr std::string_view PATH = "/catalogue.json";
    static constexpr std::string_view ASSET_FOLDER = "/assets/";
    static constexpr std::int64_t MAX_ASSET_BYTES = 64 << 20;

    struct Entry {
        // By which the game asks for it: the file's name up to its first point.
        std::string_view Name() const;
        bool Matches(std::string_view bytes) const;

        std::string file;
        std::int64_t size = 0;
        std::string sha256;
    };

    // In lower-case hexadecimal.
    static std::string Sha256(std::string_view bytes);

    // Throws for anything but a list of plain file names with believable sizes and digests.
    static Catalogue Parse(std::string_view text);
    std::string Write() const;

    // Null for a name that it does not list.
    const Entry* Find(std::string_view name) const;

    std::vector<Entry> assets;
};

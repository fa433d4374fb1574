/*
 * Turns the JSON list of assets into entries and back, and checks bytes against an entry. Parsing
 * fills a local list, so one bad entry throws the whole away and no half-read catalogue gets out.
 * Digests are accepted only in the form that the hashing here produces, so the two can be compared
 * as plain text.
 */
#include "services/downloads/Catalogue.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <openssl/sha.h>

#include <algorithm>
#include <array>
#include <stdexcept>

namespace {

using Json = nlohmann::ordered_json;

constexpr std::string_view DIGEST_LETTERS = "0123456789abcdef";
constexpr std::string_view FILE_LETTERS = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_.";

// The name and the digest go into an address and a file name, which neither may lead anywhere else.
bool IsSound(const Catalogue::Entry& entry)
{
    // No slash is among the letters, and a leading point leaves the name empty, so "a/b" and ".."
    // are both refused.
    return !entry.Name().empty() && entry.file.find_first_not_of(FILE_LETTERS) == std::string::npos &&
           entry.size > 0 && entry.size <= Catalogue::MAX_ASSET_BYTES &&
           entry.sha256.size() == 2 * std::size_t{SHA256_DIGEST_LENGTH} &&
           entry.sha256.find_first_not_of(DIGEST_LETTERS) == std::string::npos;
}

} // namespace

std::string_view Catalogue::Entry::Name() const
{
    // Without a point, find gives npos and the whole file name is taken. The view points into
    // file, so it must not outlive the entry.
    return std::string_view(file).substr(0, file.find('.'));
}

bool Catalogue::Entry::Matches(std::string_view bytes) const
{
    return std::ssize(bytes) == size && Sha256(bytes) == sha256;
}

std::string Catalogue::Sha256(std::string_view bytes)
{
    std::array<unsigned char, SHA256_DIGEST_LENGTH> digest{};
    SHA256(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), digest.data());
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

Catalogue Catalogue::Parse(std::string_view text)
{
    const Json document = Json::parse(text);
    Catalogue catalogue;
    for (const Json& asset : document.at("assets")) {
        // The library would turn a fraction, or a number beyond the range of a whole one, into any number.
        if (!asset.at("size").is_number_integer())
            throw std::invalid_argument("The catalogue gives a size that is no whole number.");
        Entry entry{asset.at("file"), asset.at("size"), asset.at("sha256")};
        // "ship.bin" and "ship.dat" share the name "ship", so the second is refused: Find could
        // only ever return the first.
        if (!IsSound(entry) || catalogue.Find(entry.Name()))
            throw std::invalid_argument("The catalogue cannot list the file " + entry.file);
        catalogue.assets.push_back(std::move(entry));
    }
    return catalogue;
}

std::string Catalogue::Write() const
{
    Json list = Json::array();
    for (const Entry& entry : assets)
        list.push_back({{"file", entry.file}, {"size", entry.size}, {"sha256", entry.sha256}});
    return Json{{"assets", list}}.dump(2) + '\n';
}

const Catalogue::Entry* Catalogue::Find(std::string_view name) const
{
    const auto found = std::ranges::find(assets, name, &Entry::Name);
    // Points into assets, so it holds only until that list changes.
    return found == assets.end() ? nullptr : &*found;
}

/*
 * Turns outside text into names by escaping bytes, and falls back on a digest where the escaped
 * form is empty or too long. Node and file names share one escape and differ only in how they
 * treat points.
 */
#include "services/cloud/SafeName.h"

#include <fmt/format.h>
#include <openssl/sha.h>

#include <algorithm>
#include <array>
#include <cctype>

namespace SafeName {
namespace {

// Leaves room for a prefix and an extension within a file system's limit.
constexpr std::size_t MAX_LENGTH = 160;
constexpr std::size_t MAX_NODE_NAME_LENGTH = 768;

// Spelled out as ASCII ranges, so the locale has no say and each byte of a multi-byte character
// gets escaped.
bool IsPlain(char byte)
{
    return (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') || (byte >= '0' && byte <= '9') ||
           byte == '-' || byte == '_';
}

// "a/b" becomes "a~2Fb". "~" is itself escaped, as "~7E", so different texts keep different names.
std::string Escape(std::string_view text, bool keepsPoints)
{
    std::string name;
    for (const char byte : text) {
        // Only a leading point is escaped: ".." becomes "~2E.".
        if (IsPlain(byte) || (keepsPoints && byte == '.' && !name.empty()))
            name += byte;
        else
            name += fmt::format("~{:02X}", static_cast<unsigned char>(byte));
    }
    // The length counts after escaping: 54 slashes make 162 characters and so a digest. No escape
    // starts with "~~", which keeps the two forms apart.
    return name.empty() || name.size() > MAX_LENGTH ? "~~" + Digest(text) : name;
}

} // namespace

std::string ForNode(std::string_view id)
{
    return Escape(id, false);
}

std::string ForFile(std::string_view name)
{
    return Escape(name, true);
}

// ForFile leaves a plain first byte as it is, so the escaped one gives a name that no other one gives.
std::string ForFileBeside(std::string_view name, std::initializer_list<std::string_view> taken)
{
    std::string file = ForFile(name);
    const auto isSame = [](char one, char other) {
        return std::tolower(static_cast<unsigned char>(one)) ==
               std::tolower(static_cast<unsigned char>(other));
    };
    // With "save" taken, "Save" becomes "~53ave". The name is never empty here, so it has a first
    // byte.
    if (std::ranges::any_of(taken,
                            [&](std::string_view other) { return std::ranges::equal(file, other, isSame); }))
        file.replace(0, 1, fmt::format("~{:02X}", static_cast<unsigned char>(file.front())));
    return file;
}

bool IsNodeName(std::string_view name)
{
    constexpr std::string_view FORBIDDEN = ".$#[]/\x7F";
    return !name.empty() && name.size() <= MAX_NODE_NAME_LENGTH && std::ranges::none_of(name, [&](char byte) {
        // Without the cast, bytes above 127 would be negative where char is signed, and count as
        // control characters.
        return static_cast<unsigned char>(byte) < ' ' || FORBIDDEN.find(byte) != std::string_view::npos;
    });
}

std::string Digest(std::string_view text)
{
    std::array<unsigned char, SHA256_DIGEST_LENGTH> digest{};
    SHA256(reinterpret_cast<const unsigned char*>(text.data()), text.size(), digest.data());
    // The format applies to each byte, and its leading zero keeps the length fixed.
    return fmt::format("{:02X}", fmt::join(digest, ""));
}

} // namespace SafeName

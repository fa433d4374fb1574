#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

// Makes an id that came from outside fit to be one name in a path, which it then cannot leave. An ordinary id
// stays as it is; in any other, each unsafe byte becomes "~" and its two hexadecimal digits.
namespace SafeName {

// The cloud's bound on a node's whole path below the root, a "/" before each name included, in bytes. Each of
// the node's members counts with its own path.
constexpr std::size_t MAX_KEY_PATH_BYTES = 768;

// Keeps letters, digits, "-" and "_".
std::string ForNode(std::string_view id);
// Keeps points too, except a first one.
std::string ForFile(std::string_view name);
// The same, but never one of the names taken, in any letter case: the first byte is escaped too then.
std::string ForFileBeside(std::string_view name, std::initializer_list<std::string_view> taken);

// Whether a cloud node can have this name, as it stands: the cloud's names are any text of at most 768 bytes
// without ".", "$", "#", "[", "]", "/" and control characters. The protocol's URL encoding carries the rest.
bool IsNodeName(std::string_view name);

// The 64 upper-case hexadecimal digits of the text's SHA-256.
std::string Digest(std::string_view text);

} // namespace SafeName

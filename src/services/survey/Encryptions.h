#pragma once

#include <optional>
#include <string>
#include <string_view>

// The survey's completion token: a text under AES-256 in ECB mode, in hexadecimal. The key's 32 characters
// are its bytes.
namespace Encryptions {

bool IsValidKey(std::string_view keyString);

// Nothing for a text that is no such token.
std::optional<std::string> DecryptToString(std::string_view text, std::string_view keyString);
std::string EncryptToHex(std::string_view text, std::string_view keyString);

} // namespace Encryptions

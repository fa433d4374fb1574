#pragma once

#include <string>
#include <string_view>

// Between UTF-8 and the bytes of little-endian UTF-16. What is malformed becomes the replacement character.
namespace Utf16 {

std::string Encode(std::string_view utf8);
std::string Decode(std::string_view bytes);

} // namespace Utf16

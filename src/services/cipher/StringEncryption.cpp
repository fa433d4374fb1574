/*
 * Turns text into Base64 of DES-CBC cipher bytes and back. Crypt encodes as UTF-16, enciphers and
 * writes Base64, and Decrypt takes the same steps in reverse; both share RunCipher, where a flag
 * sets the direction. The constructor decodes the key and the vector once, and later calls only
 * read them, each with a cipher context of its own.
 */
#include "services/cipher/StringEncryption.h"

#include "services/cipher/Utf16.h"

#include <nlohmann/json.hpp>
#include <openssl/evp.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

namespace {

// DES has blocks and keys of eight bytes alike, so this also sets the length of a key and the room
// for padding.
constexpr std::size_t BLOCK_SIZE = 8;
constexpr std::string_view BLANKS = " \t\r\n";

const unsigned char* Bytes(std::string_view text)
{
    return reinterpret_cast<const unsigned char*>(text.data());
}

unsigned char* Bytes(std::string& text, int offset)
{
    return reinterpret_cast<unsigned char*>(text.data()) + offset;
}

std::string FromHex(std::string_view hex)
{
    if (!StringEncryption::IsValidKey(hex))
        throw std::invalid_argument("A cipher key is sixteen hexadecimal digits.");
    std::string bytes;
    // Two digits make one byte, so "1F" becomes 31. The check above rules out an odd digit at the
    // end and anything that std::stoi would refuse.
    for (std::size_t index = 0; index < hex.size(); index += 2)
        bytes += static_cast<char>(std::stoi(std::string(hex.substr(index, 2)), nullptr, 16));
    return bytes;
}

std::string ToBase64(std::string_view bytes)
{
    // Four characters for every three bytes begun, and one for the NUL that EVP_EncodeBlock adds:
    // 8 bytes need 12 + 1. The resize then drops the NUL, which the returned length leaves out.
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(std::size_t(EVP_EncodeBlock(Bytes(text, 0), Bytes(bytes), int(bytes.size()))));
    return text;
}

std::string FromBase64(std::string_view spaced)
{
    std::string text(spaced);
    std::erase_if(text, [](char character) { return BLANKS.find(character) != BLANKS.npos; });
    // EVP_DecodeBlock counts padding as zero bytes: "QQ==" yields a length of 3, of which only 1
    // byte is real.
    const std::size_t padding = text.ends_with("==") ? 2 : text.ends_with('=');
    std::string bytes(text.size(), '\0');
    const int length = EVP_DecodeBlock(Bytes(bytes, 0), Bytes(text), int(text.size()));
    // A malformed text gives -1, which is below every padding, 0 included.
    if (length < int(padding))
        throw std::invalid_argument("The text is not Base64.");
    bytes.resize(std::size_t(length) - padding);
    return bytes;
}

} // namespace

StringEncryption::StringEncryption(std::string_view hexKey, std::string_view hexVector)
    : key(FromHex(hexKey)), iv(FromHex(hexVector))
{
}

bool StringEncryption::IsValidKey(std::string_view hex)
{
    return hex.size() == 2 * BLOCK_SIZE && hex.find_first_not_of("0123456789abcdefABCDEF") == hex.npos;
}

std::string StringEncryption::Crypt(std::string_view text) const
{
    return ToBase64(RunCipher(Utf16::Encode(text), true));
}

std::string StringEncryption::Decrypt(std::string_view cipherText) const
{
    return Utf16::Decode(RunCipher(FromBase64(cipherText), false));
}

bool StringEncryption::IsValidJson(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(BLANKS);
    // The first character rules out bare numbers and strings, which are valid JSON too. Base64 has
    // neither bracket, so a cipher text fails here before any parsing.
    return first != text.npos && (text[first] == '{' || text[first] == '[') && nlohmann::json::accept(text);
}

std::string StringEncryption::RunCipher(std::string_view bytes, bool encrypt) const
{
    // Triple DES with one key three times is DES, and needs no legacy provider.
    const std::string tripleKey = key + key + key;
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  &EVP_CIPHER_CTX_free);
    // Padding adds 1 to 8 bytes when enciphering, so 16 bytes become 24.
    std::string output(bytes.size() + BLOCK_SIZE, '\0');
    int length = 0;
    int lastLength = 0;
    // The order matters: the final call writes behind the bytes that the update has counted in
    // length, and it is the one that checks the padding when deciphering.
    if (!EVP_CipherInit_ex(context.get(), EVP_des_ede3_cbc(), nullptr, Bytes(tripleKey), Bytes(iv),
                           encrypt) ||
        !EVP_CipherUpdate(context.get(), Bytes(output, 0), &length, Bytes(bytes), int(bytes.size())) ||
        !EVP_CipherFinal_ex(context.get(), Bytes(output, length), &lastLength))
        throw std::invalid_argument("The text cannot be deciphered.");
    output.resize(std::size_t(length) + std::size_t(lastLength));
    return output;
}

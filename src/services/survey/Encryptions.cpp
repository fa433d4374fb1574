/*
 * Turns text into hexadecimal AES-256 ciphertext and back, with one routine that runs the cipher
 * in either direction. Decryption answers bad input with nothing, while encryption throws if the
 * key is not valid.
 */
#include "services/survey/Encryptions.h"

#include <fmt/format.h>
#include <openssl/evp.h>

#include <charconv>
#include <memory>
#include <vector>

namespace Encryptions {
namespace {

using Bytes = std::vector<unsigned char>;

constexpr std::size_t KEY_SIZE = 32;
constexpr std::size_t BLOCK_SIZE = 16;

std::optional<Bytes> RunCipher(const Bytes& data, std::string_view keyString, bool encrypt)
{
    const Bytes key(keyString.begin(), keyString.end());
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  &EVP_CIPHER_CTX_free);
    // Padding adds 1 to 16 bytes, so 16 bytes of text become 32; one spare block is enough.
    Bytes output(data.size() + BLOCK_SIZE);
    int length = 0;
    int lastLength = 0;
    // The key's size is tested first, because OpenSSL reads 32 bytes from the pointer whatever the
    // vector holds.
    if (!IsValidKey(keyString) ||
        !EVP_CipherInit_ex(context.get(), EVP_aes_256_ecb(), nullptr, key.data(), nullptr, encrypt) ||
        !EVP_CipherUpdate(context.get(), output.data(), &length, data.data(), int(data.size())) ||
        !EVP_CipherFinal_ex(context.get(), output.data() + length, &lastLength))
        return std::nullopt;
    output.resize(std::size_t(length) + std::size_t(lastLength));
    return output;
}

} // namespace

bool IsValidKey(std::string_view keyString)
{
    return keyString.size() == KEY_SIZE;
}

std::optional<std::string> DecryptToString(std::string_view text, std::string_view keyString)
{
    Bytes data;
    // Two digits make a byte, so "4a6f" gives 0x4a and 0x6f. An odd digit is left over, and the
    // text, not being empty then, is refused below.
    for (; text.size() >= 2; text.remove_prefix(2))
        if (std::from_chars(text.data(), text.data() + 2, data.emplace_back(), 16).ptr != text.data() + 2)
            return std::nullopt;
    const std::optional<Bytes> plain = text.empty() ? RunCipher(data, keyString, false) : std::nullopt;
    return plain ? std::optional(std::string(plain->begin(), plain->end())) : std::nullopt;
}

std::string EncryptToHex(std::string_view text, std::string_view keyString)
{
    return fmt::format("{:02x}",
                       fmt::join(RunCipher({text.begin(), text.end()}, keyString, true).value(), ""));
}

} // namespace Encryptions

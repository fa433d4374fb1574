#pragma once

#include <string>
#include <string_view>

// Keeps the files on the device out of plain sight: Base64 of DES-CBC over the text in UTF-16. It is no
// protection against anyone who tries. May be used from any thread.
class StringEncryption {
public:
    // Sixteen hexadecimal digits each. Throws std::invalid_argument otherwise.
    StringEncryption(std::string_view hexKey, std::string_view hexVector);

    static bool IsValidKey(std::string_view hex);

    std::string Crypt(std::string_view text) const;
    // Throws std::invalid_argument for anything that Crypt did not make with this key.
    std::string Decrypt(std::string_view cipherText) const;

    // Whether the text is one JSON object or array, and so was stored without the cipher.
    static bool IsValidJson(std::string_view text);

private:
    std::string RunCipher(std::string_view bytes, bool encrypt) const;

    std::string key;
    std::string iv;
};

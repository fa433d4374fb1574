// The enciphered files of the device: the caches of cloud documents and events, and the event's state.

#include "FuzzTarget.h"
#include "services/cipher/StringEncryption.h"
#include "services/cipher/Utf16.h"
#include "services/cloud/CloudJson.h"

using FuzzTarget::Expect;
using FuzzTarget::TryRead;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // The game's own key, so that the seeds are real caches.
    static const StringEncryption cipher("7c19e4a2b05fd836", "e2047bd9a61c35f8");
    const std::string_view bytes = FuzzTarget::Text(data, size);

    // A file is read as it stands when it holds plain JSON, and deciphered otherwise.
    const bool isPlain = StringEncryption::IsValidJson(bytes);
    const auto text =
        isPlain ? std::optional<std::string>(bytes) : TryRead([&] { return cipher.Decrypt(bytes); });
    if (!text)
        return 0;
    TryRead([&] { return CloudJson::Parse(*text); });

    // Deciphered text is valid UTF-8, and the game writes it back unchanged.
    const std::string clean = Utf16::Decode(Utf16::Encode(*text));
    Expect(isPlain || clean == *text, "deciphered text is valid UTF-8");
    Expect(cipher.Decrypt(cipher.Crypt(clean)) == clean, "what is enciphered deciphers");
    Expect(Utf16::Decode(Utf16::Encode(clean)) == clean, "clean text goes through UTF-16 unchanged");
    return 0;
}

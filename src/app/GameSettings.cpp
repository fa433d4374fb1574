#include "app/GameSettings.h"

#include "services/cipher/StringEncryption.h"

namespace {

bool IsHost(std::string_view url)
{
    return url.empty() || url.starts_with("file:") || url.starts_with("http://") ||
           url.starts_with("https://");
}

} // namespace

const char* const APPLICATION_VERSION = GAME_VERSION;

Settings DefaultSettings()
{
    return Settings({
        {"content_host", "", "file:, http: or https: URL of the content; by default what ships with the game",
         IsHost},
        {"cloud_host", "",
         "file: folder or http(s): URL of the cloud database; by default in the data folder", IsHost},
        {"cloud_token", "", "sent to a remote cloud database as 'auth'"},
        {"cipher_key", "7c19e4a2b05fd836", "16 hexadecimal digits, the key of the caches",
         StringEncryption::IsValidKey},
        {"cipher_iv", "e2047bd9a61c35f8", "16 hexadecimal digits, its initial vector",
         StringEncryption::IsValidKey},
        {"ads", "on", "'on', or 'fail' to have every advertisement fail to load",
         [](std::string_view value) { return value == "on" || value == "fail"; }},
    });
}

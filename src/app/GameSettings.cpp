/*
 * Holds the table of settings that the ini file, the --set option and the help text rest on. An
 * entry gives a name, a default and a help line, and some add a check of the values they accept.
 */
#include "app/GameSettings.h"

#include "services/cipher/StringEncryption.h"
#include "services/survey/Encryptions.h"

namespace {

bool IsHost(std::string_view url)
{
    return url.empty() || url.starts_with("file:") || url.starts_with("http://") ||
           url.starts_with("https://");
}

} // namespace

const char* const APPLICATION_VERSION = GAME_VERSION;

// Returns a new object by value, so callers can change theirs without touching the defaults. The
// two switches compare exactly: "ON" is refused, and "ads" takes "on" or "fail" but not "off".
Settings DefaultSettings()
{
    return Settings({
        {"content_host", "", "file:, http: or https: URL of the content; by default what ships with the game",
         IsHost},
        {"cloud_host", "",
         "file: folder or http(s): URL of the cloud database; by default in the data folder", IsHost},
        {"cloud_token", "", "sent to a remote cloud database as 'auth'"},
        {"account", "", "the account to sign in with; by default your login name"},
        {"survey_host", "",
         "host of a survey page to open in the browser; by default the game asks its own questions"},
        {"survey_key", "5d0b7e91c3a64f28b1e9047a6cd2f385", "32 characters, the key shared with that survey",
         Encryptions::IsValidKey},
        {"cipher_key", "7c19e4a2b05fd836", "16 hexadecimal digits, the key of the caches",
         StringEncryption::IsValidKey},
        {"cipher_iv", "e2047bd9a61c35f8", "16 hexadecimal digits, its initial vector",
         StringEncryption::IsValidKey},
        {"developer", "off", "'on' adds the developer tools to the settings window",
         [](std::string_view value) { return value == "on" || value == "off"; }},
        {"ads", "on", "'on', or 'fail' to have every advertisement fail to load",
         [](std::string_view value) { return value == "on" || value == "fail"; }},
    });
}

#include "app/GameSettings.h"

const char* const APPLICATION_VERSION = GAME_VERSION;

Settings DefaultSettings()
{
    return Settings({
        {"content_host", "",
         "file:, http: or https: URL of the content; by default what ships with the game"},
        {"ads", "on", "'fail' has every advertisement fail to load", {"on", "fail"}},
    });
}

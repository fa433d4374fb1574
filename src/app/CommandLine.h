#pragma once

#include "engine/settings/Settings.h"

#include <filesystem>
#include <span>
#include <string>

// What the game was asked to do at launch.
struct CommandLine {
    enum class Request { PLAY, SHOW_HELP, SHOW_VERSION };

    // Reads the ini file, then the arguments. Throws std::invalid_argument with a line fit to show.
    static CommandLine Read(std::span<char* const> arguments);
    static std::string Help();

    Request request = Request::PLAY;
    std::filesystem::path dataFolder;
    Settings settings;
    // A link into the game, or nothing.
    std::string link;
};

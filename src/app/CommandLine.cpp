/*
 * Works out what the game is to do from three layers: the built-in defaults, the ini file over
 * them, and the arguments on top. Read walks the arguments once and fills a CommandLine; Help
 * builds its text from the same folders and the same table of defaults, so a new setting appears
 * there by itself.
 */
#include "app/CommandLine.h"

#include "app/GameSettings.h"
#include "engine/files/Files.h"

#include <QStandardPaths>

#include <fmt/format.h>

#include <stdexcept>

namespace {

std::filesystem::path StandardFolder(QStandardPaths::StandardLocation location)
{
    return QStandardPaths::writableLocation(location).toStdString();
}

std::filesystem::path IniFile()
{
    return StandardFolder(QStandardPaths::GenericConfigLocation) / "marrowfield.ini";
}

Settings ConfiguredSettings()
{
    Settings settings = DefaultSettings();
    try {
        // When there is nothing to read, an empty text is parsed and the defaults stand.
        settings.ReadIni(Files::Read(IniFile()).value_or(""));
    } catch (const std::invalid_argument& error) {
        // Puts the path before the message, so that the user can tell a mistake in the file from
        // one in the arguments.
        throw std::invalid_argument(fmt::format("{}: {}", IniFile().string(), error.what()));
    }
    return settings;
}

} // namespace

// The arguments must come without the program's own name: a plain "marrowfield" has no colon, so
// it would be refused as an unknown option.
CommandLine CommandLine::Read(std::span<char* const> arguments)
{
    CommandLine line{.dataFolder = StandardFolder(QStandardPaths::AppDataLocation),
                     .settings = ConfiguredSettings()};
    for (auto next = arguments.begin(); next != arguments.end();) {
        const std::string_view argument = *next++;
        // Takes the next argument and steps past it, so that the loop does not read it as an
        // option. A missing or empty value throws, while one that begins with a dash is taken as
        // it is.
        const auto value = [&]() -> std::string_view {
            if (next == arguments.end() || **next == '\0')
                throw std::invalid_argument(fmt::format("The option {} needs a value.", argument));
            return *next++;
        };
        if (argument == "--help" || argument == "-h")
            line.request = Request::SHOW_HELP;
        else if (argument == "--version")
            line.request = Request::SHOW_VERSION;
        else if (argument == "--data-dir")
            line.dataFolder = value();
        else if (argument == "--set")
            line.settings.Assign(value());
        else if (!argument.starts_with('-') && argument.find(':') != std::string_view::npos)
            line.link = argument;
        else
            throw std::invalid_argument(fmt::format("Unknown option '{}'; try --help.", argument));
    }
    return line;
}

std::string CommandLine::Help()
{
    std::string help =
        fmt::format(R"(Usage: marrowfield [options] [LINK]

  LINK              A link into the game; handed on if the game is already running
  --data-dir DIR    Keep saves and caches in DIR instead of {}
  --set NAME=VALUE  Give a setting; wins over {}
  --version         Show the version
  --help            Show this text

Settings:
)",
                    StandardFolder(QStandardPaths::AppDataLocation).string(), IniFile().string());
    // The defaults carry the names and help lines, so the ini file is not parsed here.
    const Settings settings = DefaultSettings();
    // 17 columns and a space put the help lines under those of the options, as "--set NAME=VALUE"
    // and its two spaces also take 18.
    for (const Settings::Entry& setting : settings.Entries())
        help += fmt::format("  {:<17} {}\n", setting.name, setting.help);
    return help;
}

/*
 * Plays one script from the command line and exits with failure on wrong arguments, a failed line
 * or an exception.
 */
#include "playtest/Playtest.h"

#include <QTemporaryDir>

#include <fmt/format.h>

int main(int argc, char* argv[])
{
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    const bool hasDataFolder = arguments.size() == 3 && arguments[0] == "--data-dir";
    if ((arguments.size() != 1 && !hasDataFolder) || arguments.back().starts_with('-')) {
        fmt::print(stderr, "Usage: playtest [--data-dir DIR] FILE\n");
        return EXIT_FAILURE;
    }
    try {
        // Declared before the playtest so that it is destroyed, and its folder removed, only after
        // the playtest is gone.
        const QTemporaryDir emptyFolder;
        Playtest playtest(arguments.back(), hasDataFolder ? arguments[1] : emptyFolder.path().toStdString());
        return playtest.Play() ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& error) {
        fmt::print(stderr, "playtest: {}\n", error.what());
        return EXIT_FAILURE;
    }
}

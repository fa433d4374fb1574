#pragma once

#include <QLocalServer>

#include <filesystem>
#include <functional>
#include <string>

// Carries a link from a second launch to the game that is running on the same data folder.
class DeepLinkChannel {
public:
    DeepLinkChannel(const std::filesystem::path& dataFolder,
                    const std::function<void(const std::string&)>& onLink);

    // Says whether a running game took it.
    static bool Send(const std::filesystem::path& dataFolder, const std::string& link);

private:
    QLocalServer server;
};

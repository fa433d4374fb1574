#include "app/CommandLine.h"
#include "app/Game.h"
#include "app/GameSettings.h"
#include "engine/FrameDriver.h"
#include "services/survey/DeepLinkChannel.h"
#include "services/survey/ProcessDeepLinkManager.h"

#include <QGuiApplication>
#include <QRandomGenerator>
#include <QScreen>

#include <fmt/format.h>

namespace {

void ShowFittedToScreen(QWindow& window)
{
    const QSize room = window.screen()->availableSize();
    if (room.height() < window.height())
        window.resize(window.size().scaled(room * 0.92, Qt::KeepAspectRatio));
    window.show();
}

int Play(CommandLine line, char* programName)
{
    // Taken before the display is opened, so that a bad folder is reported without one.
    std::unique_ptr<DataFolder> dataFolder;
    int argumentCount = 1;
    try {
        dataFolder = std::make_unique<DataFolder>(line.dataFolder);
    } catch (const DataFolderInUse&) {
        const QCoreApplication messenger(argumentCount, &programName);
        if (line.link.empty() || !DeepLinkChannel::Send(line.dataFolder, line.link))
            throw;
        return EXIT_SUCCESS;
    }

    const QGuiApplication application(argumentCount, &programName);
    SystemClock clock;
    Game game({.clock = clock,
               .seed = QRandomGenerator::system()->generate64(),
               .dataFolder = std::move(dataFolder),
               .settings = std::move(line.settings),
               .hasSound = true});
    const auto follow = [](const std::string& link) {
        ProcessDeepLinkManager::Instance()->OnDeepLinkActivated(link);
    };
    const DeepLinkChannel laterLaunches(line.dataFolder, follow);
    if (!line.link.empty())
        follow(line.link);
    const FrameDriver frames(game.engine);
    ShowFittedToScreen(game.engine.stage.Window());

    const int result = QGuiApplication::exec();
    game.engine.Quit();
    return result;
}

} // namespace

int main(int argc, char* argv[])
{
    Game::PrepareProcess();
    try {
        CommandLine line = CommandLine::Read({argv + 1, argv + argc});
        switch (line.request) {
        case CommandLine::Request::SHOW_HELP: fmt::print("{}", CommandLine::Help()); break;
        case CommandLine::Request::SHOW_VERSION: fmt::print("Marrowfield {}\n", APPLICATION_VERSION); break;
        case CommandLine::Request::PLAY: return Play(std::move(line), argv[0]);
        }
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "marrowfield: {}\n", error.what());
        return EXIT_FAILURE;
    }
}

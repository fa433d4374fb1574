#include "app/CommandLine.h"
#include "app/Game.h"
#include "app/GameSettings.h"
#include "engine/EndingSignals.h"
#include "engine/FrameDriver.h"
#include "services/survey/DeepLinkChannel.h"
#include "services/survey/ProcessDeepLinkManager.h"

#include <QGuiApplication>
#include <QRandomGenerator>
#include <QScreen>

#include <fmt/format.h>

#include <utility>
#include <vector>

namespace {

// Qt ends the process when it finds no screen to open, in words meant for whoever packaged it, and without
// unwinding: the folder's lock would stay behind. While the application is made, its remarks are held back;
// a fatal one is told to the player plainly, the lock is given back, and the program ends.
class ScreenOpening {
public:
    explicit ScreenOpening(std::unique_ptr<DataFolder>& dataFolder) : dataFolder(dataFolder)
    {
        current = this;
        before = qInstallMessageHandler(&Hear);
    }

    ~ScreenOpening()
    {
        qInstallMessageHandler(before);
        current = nullptr;
        for (const auto& [type, message] : remarks)
            before(type, QMessageLogContext(), message);
    }

    ScreenOpening(const ScreenOpening&) = delete;
    ScreenOpening& operator=(const ScreenOpening&) = delete;

private:
    static void Hear(QtMsgType type, const QMessageLogContext&, const QString& message)
    {
        if (type == QtFatalMsg)
            current->GiveUp();
        current->remarks.emplace_back(type, message);
    }

    [[noreturn]] void GiveUp()
    {
        // Qt's own reason comes as a warning before the fatal message.
        QString reason;
        for (const auto& [type, message] : remarks) {
            Log::Info(std::string(Engine::QT_LOG_PREFIX) + message.toStdString());
            if (reason.isEmpty() && (type == QtWarningMsg || type == QtCriticalMsg))
                reason = message.trimmed();
        }
        const std::string text = fmt::format(
            "The game needs a screen and could not open one{}. Without a screen, give it a virtual one: {}",
            reason.isEmpty() ? "" : fmt::format(" ({})", reason.toStdString()), "xvfb-run make run");
        Log::SetTerminalEnabled(false);
        Log::Error(text);
        fmt::print(stderr, "marrowfield: {}\n", text);
        dataFolder.reset();
        std::_Exit(EXIT_FAILURE);
    }

    static inline ScreenOpening* current = nullptr;

    std::unique_ptr<DataFolder>& dataFolder;
    QtMessageHandler before = nullptr;
    std::vector<std::pair<QtMsgType, QString>> remarks;
};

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

    auto opening = std::make_unique<ScreenOpening>(dataFolder);
    const QGuiApplication application(argumentCount, &programName);
    opening.reset();
    // Before the game, so that a signal during its start-up still ends it in order.
    const EndingSignals endings;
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

    const int result = endings.HaveCome() ? EXIT_SUCCESS : QGuiApplication::exec();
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

#include "Budget.h"
#include "LiveGame.h"
#include "engine/files/Files.h"

#include <QProcess>

#include <fstream>
#include <thread>

// Starts the real program, on a display of its own that draws in software.
namespace {

using Stopwatch = std::chrono::steady_clock;

// Without what this process set for its own game.
const QProcessEnvironment ENVIRONMENT = QProcessEnvironment::systemEnvironment();

// Ends with the object.
class Program {
public:
    Program(const QString& program, const QStringList& arguments, const QProcessEnvironment& environment)
    {
        process.setProcessEnvironment(environment);
        process.start(program, arguments);
        if (!process.waitForStarted())
            throw std::runtime_error("Cannot start " + program.toStdString());
    }
    ~Program()
    {
        process.terminate();
        process.waitForFinished();
    }

    QProcess process;
};

double PeakResidentMegabytes(const QProcess& process)
{
    std::ifstream status(fmt::format("/proc/{}/status", process.processId()));
    for (std::string word; status >> word && word != "VmHWM:";) {
    }
    double kibibytes = 0;
    status >> kibibytes;
    return kibibytes * 1024 / 1e6;
}

struct Cost {
    Budget::Seconds time;
    double megabytes;
};

Cost StartGame(const std::filesystem::path& dataFolder, const QProcessEnvironment& environment)
{
    const std::filesystem::path log = dataFolder / "game.log";
    std::filesystem::remove(log);
    const auto start = Stopwatch::now();
    const Program game(
        GAME_PROGRAM,
        {"--data-dir", QString::fromStdString(dataFolder), "--set", QString("account=") + LiveGame::ACCOUNT},
        environment);
    while (Files::Read(log).value_or("").find("OnVehicleCreated") == std::string::npos) {
        if (Stopwatch::now() - start > 30s)
            throw std::runtime_error("The game showed no vehicle.");
        std::this_thread::sleep_for(2ms);
    }
    const Budget::Seconds time = Stopwatch::now() - start;
    // Until the loading panel has gone and the workshop has been drawn.
    std::this_thread::sleep_for(2s);
    return {time, PeakResidentMegabytes(game.process)};
}

// The real program finds its player signed in and in an event that began today, as the first run left them.
void StartUp(benchmark::State& state)
try {
    static LiveGame firstRun(SystemClock().UtcNow());
    firstRun.Quit();

    QProcessEnvironment environment = ENVIRONMENT;
    Program display("Xvfb", {"-displayfd", "1", "-screen", "0", "1600x1200x24", "-nolisten", "tcp"},
                    environment);
    display.process.waitForReadyRead();
    environment.insert("DISPLAY", ':' + display.process.readLine().trimmed());
    environment.insert("QT_QPA_PLATFORM", "xcb");

    for (auto _ : state) {
        const Cost cost = StartGame(firstRun.folder.path, environment);
        const std::string log = Files::Read(firstRun.folder.path / "game.log").value_or("");
        if (log.find("Signed in") == std::string::npos || log.find("Fetching event") == std::string::npos)
            return state.SkipWithError("The player was not signed in, or found no event.");
        state.SetIterationTime(cost.time.count());
        state.counters["MB"] = cost.megabytes;
    }
} catch (const std::exception& error) {
    state.SkipWithError(error.what());
}

const auto START_UP = Budget("Process start to the first vehicle, content on the device", StartUp, 1200ms)
                          .TimedByHand()
                          .AtMost("MB", 300);

} // namespace

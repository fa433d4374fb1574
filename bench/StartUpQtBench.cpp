#include "../tests/support/TemporaryFolder.h"
#include "Budget.h"
#include "engine/files/Files.h"

#include <QProcess>

#include <fstream>
#include <thread>

// Starts the real program, on a display of its own that draws in software.
namespace {

using Stopwatch = std::chrono::steady_clock;

// Ends with the object.
class Program {
public:
    Program(const QString& program, const QStringList& arguments)
    {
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

Cost StartGame(const std::filesystem::path& dataFolder)
{
    const std::filesystem::path log = dataFolder / "game.log";
    std::filesystem::remove(log);
    const auto start = Stopwatch::now();
    const Program game(GAME_PROGRAM, {"--data-dir", QString::fromStdString(dataFolder)});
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

void StartUp(benchmark::State& state)
try {
    Program display("Xvfb", {"-displayfd", "1", "-screen", "0", "1600x1200x24", "-nolisten", "tcp"});
    display.process.waitForReadyRead();
    qputenv("DISPLAY", ':' + display.process.readLine().trimmed());
    qputenv("QT_QPA_PLATFORM", "xcb");

    static const TemporaryFolder dataFolder;
    if (std::filesystem::is_empty(dataFolder.path))
        StartGame(dataFolder.path);
    for (auto _ : state) {
        const Cost cost = StartGame(dataFolder.path);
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

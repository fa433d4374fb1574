#include "Budget.h"
#include "LiveGame.h"
#include "engine/files/Files.h"

#include <QProcess>

#include <fstream>
#include <thread>

// Starts the real program, on a display of its own that draws in software, and beside it in the same run the
// least that a Qt Quick 3D window costs there.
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
    // Of the game alone: until it logged that the vehicle was made, before the vehicle was drawn.
    Budget::Seconds created{};
};

// The time from the program's start until it is ready, and its peak resident memory once it has settled.
template <typename IsReady>
Cost Measure(const Program& program, Stopwatch::time_point start, IsReady isReady)
{
    while (!isReady()) {
        if (Stopwatch::now() - start > 30s)
            throw std::runtime_error("The program did not get ready.");
        std::this_thread::sleep_for(2ms);
    }
    const Budget::Seconds time = Stopwatch::now() - start;
    // Until the game's loading panel has gone and its workshop has been drawn.
    std::this_thread::sleep_for(2s);
    return {time, PeakResidentMegabytes(program.process)};
}

// Done when the first frame after the vehicle's creation, with the workshop drawn beneath the going loading
// panel, has been shown: Qt logs each frame that it shows when asked to time them.
Cost StartGame(const std::filesystem::path& dataFolder, QProcessEnvironment environment)
{
    const std::filesystem::path log = dataFolder / "game.log";
    std::filesystem::remove(log);
    environment.insert("QSG_RENDER_TIMING", "1");
    const auto start = Stopwatch::now();
    const Program game(
        GAME_PROGRAM,
        {"--data-dir", QString::fromStdString(dataFolder), "--set", QString("account=") + LiveGame::ACCOUNT},
        environment);
    Budget::Seconds created{};
    Cost cost = Measure(game, start, [&] {
        const std::string text = Files::Read(log).value_or("");
        const std::size_t made = text.find("OnVehicleCreated");
        if (made == std::string::npos)
            return false;
        if (created == Budget::Seconds{})
            created = Stopwatch::now() - start;
        const std::size_t shown = text.find("hide loading", made);
        return shown != std::string::npos && text.find("frame rendered", shown) != std::string::npos;
    });
    cost.created = created;
    return cost;
}

// The anchor: a plain Qt Quick 3D window of two models and one light, to its first frame.
Cost StartMinimalScene(const QProcessEnvironment& environment)
{
    const auto start = Stopwatch::now();
    Program anchor(ANCHOR_PROGRAM, {}, environment);
    return Measure(anchor, start, [&] {
        return anchor.process.waitForReadyRead(1) && anchor.process.readLine().startsWith("first frame");
    });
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
        const Cost anchor = StartMinimalScene(environment);
        const Cost cost = StartGame(firstRun.folder.path, environment);
        const std::string log = Files::Read(firstRun.folder.path / "game.log").value_or("");
        if (log.find("Signed in") == std::string::npos || log.find("Fetching event") == std::string::npos)
            return state.SkipWithError("The player was not signed in, or found no event.");
        state.SetIterationTime(cost.time.count());
        state.counters["MB"] = cost.megabytes;
        state.counters["created s"] = cost.created.count();
        state.counters["anchor s"] = anchor.time.count();
        state.counters["anchor MB"] = anchor.megabytes;
        state.counters["s/anchor"] = cost.time / anchor.time;
        state.counters["MB/anchor"] = cost.megabytes / anchor.megabytes;
    }
} catch (const std::exception& error) {
    state.SkipWithError(error.what());
}

const auto START_UP = Budget("Process start to the first vehicle, content on the device", StartUp, 1200ms)
                          .TimedByHand()
                          .AtMost("MB", 300)
                          .Shows("created s")
                          .Shows("anchor s")
                          .Shows("anchor MB")
                          .AtMost("s/anchor", 1.6)
                          .AtMost("MB/anchor", 1.3);

} // namespace

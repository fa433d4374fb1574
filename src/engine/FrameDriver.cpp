#include "engine/FrameDriver.h"

#include <QScreen>

namespace {

// A longer gap between two frames means that the machine slept.
constexpr TimeSpan LONGEST_FRAME = 5s;

} // namespace

FrameDriver::FrameDriver(Engine& engine) : engine(engine)
{
    QWindow* window = &engine.stage.Window();
    connect(window, &QWindow::activeChanged, this, [this, window] { SetPaused(!window->isActive()); });
    connect(window, &QWindow::windowStateChanged, this,
            [this](Qt::WindowState state) { SetPaused(state == Qt::WindowMinimized); });

    timer.setTimerType(Qt::PreciseTimer);
    connect(&timer, &QTimer::timeout, this, &FrameDriver::RunFrame);
    StartCounting();
    engine.dispatcher.SetOnWork(
        [this] { QMetaObject::invokeMethod(this, &FrameDriver::RunFrameEarly, Qt::QueuedConnection); });
}

FrameDriver::~FrameDriver()
{
    engine.dispatcher.SetOnWork({});
}

void FrameDriver::RunFrame()
{
    // The stopwatch stands still during sleep on some systems; the calendar does not.
    TimeSpan length = std::chrono::floor<TimeSpan>(std::chrono::nanoseconds(sinceLastFrame.nsecsElapsed()));
    if (engine.clock.UtcNow() - lastFrameAt > LONGEST_FRAME || length > LONGEST_FRAME) {
        engine.Pause(lastFrameAt);
        engine.Resume();
        length = {};
    }
    StartCounting();
    engine.RunFrame(length);
}

// Start-up is a chain of steps, each taken up in the frame after the one before has answered. Under the
// loading panel, nothing is seen to move the sooner for it.
void FrameDriver::RunFrameEarly()
{
    if (*engine.stage.isCovered && timer.isActive()) {
        timer.stop();
        RunFrame();
    }
}

void FrameDriver::SetPaused(bool paused)
{
    if (paused == engine.IsPaused())
        return;
    if (paused) {
        timer.stop();
        engine.Pause(lastFrameAt);
    } else {
        StartCounting();
        engine.Resume();
    }
}

void FrameDriver::StartCounting()
{
    const double displayRate = engine.stage.Window().screen()->refreshRate();
    sinceLastFrame.start();
    lastFrameAt = engine.clock.UtcNow();
    timer.start(1000 / engine.targetFrameRate.value_or(std::max(30, qRound(displayRate))));
}

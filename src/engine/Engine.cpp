#include "engine/Engine.h"

#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QThread>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace {

constexpr std::chrono::seconds LONGEST_GOODBYE{2};

// Qt remarks on what a machine without a desktop session, a sound server, a display or a program to open
// links lacks. The game runs all the same, and says where a link would have led.
bool IsAboutTheMachine(const QString& message)
{
    return message.startsWith("QStandardPaths:") || message.startsWith("PulseAudioService:") ||
           message.startsWith("Qt Quick 3D is not functional") ||
           message.startsWith("Unable to detect a launcher") ||
           message.startsWith("This plugin does not support QPlatformServices::openUrl");
}

void LogQtMessage(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    const std::string text = std::string(Engine::QT_LOG_PREFIX) + message.toStdString();
    if (type == QtDebugMsg || type == QtInfoMsg || IsAboutTheMachine(message))
        Log::Info(text);
    else if (type == QtWarningMsg)
        Log::Warning(text);
    else
        Log::Error(text);
}

} // namespace

void Engine::PrepareProcess()
{
    // The threaded render loop would drive the animations by a clock of its own.
    qputenv("QSG_RENDER_LOOP", "basic");
    qInstallMessageHandler(LogQtMessage);
#ifdef __GLIBC__
    // One memory pool for every thread. The start's short-lived workers would each leave one behind, holding
    // megabytes that only they could reuse; the game's threads allocate too little to wait on one another.
    mallopt(M_ARENA_MAX, 1);
#endif
}

Engine::Engine(Options options)
    : clock(options.clock), chance(options.seed), settings(std::move(options.settings)),
      hasSound(options.hasSound), dataFolder(std::move(options.dataFolder)), store(dataFolder->Path()),
      stage(QGuiApplication::applicationDisplayName())
{
    current = this;
    qml.addImportPath(":/qt/qml");
}

Engine::~Engine()
{
    worker.WaitUntilIdle();
    scene.Abandon();
    while (!stage.Root().childItems().isEmpty())
        delete stage.Root().childItems().constLast();
    // Lists hand back the items that they made to be deleted later, which must still find the scene.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QQuickItem& Engine::LoadScene(const QUrl& url)
{
    QQmlComponent file(&qml, url);
    if (!file.isReady())
        throw std::runtime_error(file.errorString().trimmed().toStdString());
    return Scene::Instantiate(&file, &stage.Root());
}

void Engine::RunFrame(TimeSpan length)
{
    clock.BeginFrame(length);
    scene.RunFrame(clock.FrameTime());
    windows.EndFrame();
    animations.Advance(std::chrono::round<TimeSpan>(length * double{clock.TimeScale()}));
}

void Engine::Pause(DateTime since)
{
    if (!std::exchange(isPaused, true))
        OnPaused.Raise(since);
}

void Engine::Resume()
{
    if (std::exchange(isPaused, false))
        OnResumed.Raise();
}

void Engine::Quit()
{
    OnQuit.Raise();
    store.Flush();
    worker.WaitUntilIdle();

    // The last upload may be waiting for the one before it.
    for (const QDeadlineTimer deadline(LONGEST_GOODBYE); !deadline.hasExpired(); QThread::msleep(1)) {
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        const bool wasIdle = background.IsIdle();
        dispatcher.RunQueued();
        if (wasIdle && background.IsIdle())
            break;
    }
}

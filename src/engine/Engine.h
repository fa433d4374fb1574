#pragma once

#include "engine/chance/Chance.h"
#include "engine/events/MainThreadDispatcher.h"
#include "engine/files/DataFolder.h"
#include "engine/http/Http.h"
#include "engine/http/StartPatience.h"
#include "engine/scene/AnimationClock.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Stage.h"
#include "engine/scene/WindowQueue.h"
#include "engine/settings/Settings.h"
#include "engine/store/SettingsStore.h"
#include "engine/time/Clock.h"
#include "engine/work/Worker.h"

#include <QQmlEngine>

// What one run of the game stands on. Whoever makes it hands in time and chance, and drives its frames.
class Engine {
public:
    struct Options {
        Clock& clock;
        std::uint64_t seed;
        std::unique_ptr<DataFolder> dataFolder;
        Settings settings;
        bool hasSound = false;
    };

    // Starts every log line that comes from Qt or QML.
    static constexpr std::string_view QT_LOG_PREFIX = "Qt: ";

    // Call before the application object is made.
    static void PrepareProcess();

    // Throws when the stored settings cannot be opened.
    explicit Engine(Options options);
    ~Engine();

    static Engine& Get() { return *current; }

    // Adds a scene, a QML file of ours, above those already loaded.
    QQuickItem& LoadScene(const QUrl& url);

    void RunFrame(TimeSpan length);

    // A paused game is given no frames. The moment is when it stopped running.
    void Pause(DateTime since);
    void Resume();
    bool IsPaused() const { return isPaused; }

    // An orderly end: lets the game save, waits for everything to reach the disk, and gives requests a
    // moment.
    void Quit();

    GenericGameEvent<DateTime> OnPaused;
    GenericGameEvent<> OnResumed;
    GenericGameEvent<> OnQuit;

    Clock& clock;
    Chance chance;
    const Settings settings;
    const bool hasSound;
    // Frames a second; none leaves the rate to the display.
    std::optional<int> targetFrameRate;

    const std::unique_ptr<const DataFolder> dataFolder;
    SettingsStore store;
    const BackgroundWork background;
    MainThreadDispatcher dispatcher;
    // For file work that must not hold up a frame.
    Worker worker{background};
    Http http{dispatcher, background};
    // What the start asks of the network goes through it, so that the start waits one read limit in all.
    StartPatience startPatience{http, dispatcher};

    Scene scene;
    QQmlEngine qml;
    Stage stage;
    WindowQueue windows;

private:
    static inline Engine* current = nullptr;

    AnimationClock animations;
    bool isPaused = false;
};

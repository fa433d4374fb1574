#pragma once

#include "engine/scene/Scene.h"

#include <deque>
#include <mutex>

// The developer tools' panel. It is there only for a game started with the `developer` setting on; otherwise
// it hides its entrance and removes itself, tools and all, as soon as it is created.
class UIDebug : public Component, public Single<UIDebug> {
    Q_OBJECT
    QML_ELEMENT

    SCENE_DATA(QQuickItem*, root)

    STATE(bool, isOpen)
    STATE(bool, isTestBenchOpen)
    // The latest lines of the game's log.
    STATE(QString, log)

public:
    static constexpr char SETTING[] = "developer";
    static constexpr std::size_t LOG_LINES = 6;

    static bool IsDeveloper();

    Q_INVOKABLE void Open() { isOpen = true; }
    Q_INVOKABLE void Close() { isOpen = false; }
    Q_INVOKABLE void OpenTestBench() { isTestBenchOpen = true; }
    Q_INVOKABLE void CloseTestBench() { isTestBenchOpen = false; }
    // Closes its windows and the settings window, to leave the game in sight.
    Q_INVOKABLE void CloseAll();
    Q_INVOKABLE static void WriteDemoEvent();

private:
    // Lines may come from any thread.
    struct LogTail {
        std::mutex mutex;
        std::deque<std::string> lines;
        bool hasChanged = false;
    };

    void OnCreate() override;
    void OnFrame() override;

    LogTail tail;
    // Declared after what it writes to, so that it stops first.
    std::optional<Log::Listener> listener;
};

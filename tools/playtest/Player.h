#pragma once

#include "engine/Engine.h"

#include <QImage>

// Runs an engine's frames by a manual clock and works its controls with real pointer events. Whatever cannot
// be done throws std::runtime_error. The window is drawn only for a screenshot.
class Player : public QObject {
public:
    static constexpr TimeSpan DEFAULT_FRAME_LENGTH = TimeSpan(1s) / 60 + TimeSpan(1);

    // Chooses the platform before the application object is made. Without a display, pictures lack the 3D
    // view.
    static void PrepareProcess(bool wantsDisplay);

    Player(Engine& engine, ManualClock& clock);

    // One frame, and then the end of all work that it began in the background.
    void RunFrame();
    void Wait(TimeSpan span);
    // Says whether the condition came true within the span.
    bool WaitUntil(const std::function<bool()>& condition, TimeSpan limit);
    // Until the loading panel has gone or a popup waits.
    void WaitUntilLoaded();
    void BeAway(TimeSpan span);

    // Puts every item in its place, as drawing a frame would.
    void LayOut();
    // Null when the path matches nothing.
    QQuickItem* TryFind(std::string_view path);
    QQuickItem& Find(std::string_view path);

    void Tap(QQuickItem& control);
    void Drag(QQuickItem& from, QQuickItem& to);
    void Resize(QSize pixels);
    QImage Screenshot();

    TimeSpan frameLength = DEFAULT_FRAME_LENGTH;
    // Off, frames go on while requests are under way, as they do in real play.
    bool waitsForBackground = true;
    std::uint64_t framesRun = 0;

private:
    bool eventFilter(QObject* watched, QEvent* event) override;

    void RunFrame(TimeSpan length);
    QPointF Reach(QQuickItem& control);
    void Press(QQuickItem& control, QPointF point);
    // Answers the items that hold the pointer afterwards.
    QList<QQuickItem*> Send(QEvent::Type type, QPointF point);

    Engine& engine;
    ManualClock& clock;
    QQuickWindow& window;
    ulong eventTime = 0;
};

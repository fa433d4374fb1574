#pragma once

#include "engine/Engine.h"

#include <QElapsedTimer>
#include <QTimer>

// Gives an engine its frames in real time, and pauses it while its window is out of focus or minimised.
class FrameDriver : public QObject {
public:
    explicit FrameDriver(Engine& engine);
    ~FrameDriver() override;

private:
    void RunFrame();
    void SetPaused(bool paused);
    void StartCounting();
    void RunFrameEarly();

    Engine& engine;
    QTimer timer;
    QElapsedTimer sinceLastFrame;
    DateTime lastFrameAt;
};

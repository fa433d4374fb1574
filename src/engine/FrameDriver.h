#pragma once

#include "engine/Engine.h"

#include <QElapsedTimer>
#include <QTimer>

// Gives an engine its frames in real time, and pauses it while its window is out of focus or minimised.
class FrameDriver : public QObject {
public:
    explicit FrameDriver(Engine& engine);

private:
    void RunFrame();
    void SetPaused(bool paused);
    void StartCounting();

    Engine& engine;
    QTimer timer;
    QElapsedTimer sinceLastFrame;
    DateTime lastFrameAt;
};

#pragma once

#include "engine/Engine.h"

// One run of Marrowfield: an engine with the start-up scene in it.
class Game {
public:
    // Call before the application object is made.
    static void PrepareProcess();

    explicit Game(Engine::Options options);

    Engine engine;
};

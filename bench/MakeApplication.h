#pragma once

#include "app/Game.h"
#include "playtest/Player.h"

#include <QGuiApplication>

// A process can have only one, and it must not be taken down among the statics, so it stays to the end.
inline void MakeApplication()
{
    static char name[] = "bench";
    static char* arguments[] = {name, nullptr};
    static int count = 1;
    if (qApp)
        return;
    Game::PrepareProcess();
    Player::PrepareProcess(true);
    new QGuiApplication(count, arguments);
}

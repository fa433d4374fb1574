/*
 * Runs the tests inside one Qt application, after the preparations that come before it is created.
 */
#include "app/Game.h"
#include "playtest/Player.h"

#include <QGuiApplication>

#include <gmock/gmock.h>

int main(int argc, char* argv[])
{
    testing::InitGoogleMock(&argc, argv);
    Game::PrepareProcess();
    Player::PrepareProcess(false);
    const QGuiApplication application(argc, argv);
    return RUN_ALL_TESTS();
}

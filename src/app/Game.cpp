/*
 * Sets up what the whole process shares and starts the boot scene in an engine. PrepareProcess
 * comes before the QGuiApplication is made, the constructor after it.
 */
#include "app/Game.h"

#include "app/GameSettings.h"

#include <QGuiApplication>
#include <QIcon>
#include <QQmlExtensionPlugin>

// Nothing else in C++ refers to these static plugins, so without the lines the linker could leave
// them out and the scenes' imports would fail.
Q_IMPORT_QML_PLUGIN(Marrowfield_EnginePlugin)
Q_IMPORT_QML_PLUGIN(Marrowfield_CorePlugin)
Q_IMPORT_QML_PLUGIN(Marrowfield_VehiclesPlugin)
Q_IMPORT_QML_PLUGIN(Marrowfield_WorkshopPlugin)
Q_IMPORT_QML_PLUGIN(Marrowfield_CampaignPlugin)
Q_IMPORT_QML_PLUGIN(Marrowfield_ServicesPlugin)
Q_IMPORT_QML_PLUGIN(Marrowfield_LiveopsPlugin)
Q_IMPORT_QML_PLUGIN(Marrowfield_AppPlugin)

void Game::PrepareProcess()
{
    Engine::PrepareProcess();
    // The name is part of the standard application data folder, so a new name would also move the
    // default place of the saves.
    QGuiApplication::setApplicationName("marrowfield");
    QGuiApplication::setApplicationDisplayName("Marrowfield");
    QGuiApplication::setApplicationVersion(APPLICATION_VERSION);
}

Game::Game(Engine::Options options) : engine(std::move(options))
{
    engine.stage.Window().setIcon(QIcon(":/icons/app-icon.svg"));
    engine.LoadScene(QUrl("qrc:/qt/qml/Marrowfield/App/BootScene.qml"));
}

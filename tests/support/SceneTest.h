#pragma once

#include "app/GameSettings.h"
#include "playtest/Player.h"
#include "support/TemporaryFolder.h"

#include <QQmlComponent>

#include <gmock/gmock.h>

// An engine with an empty scene, a manual clock and an empty data folder.
class SceneTest : public testing::Test {
protected:
    explicit SceneTest(Settings settings = DefaultSettings())
        : engine({clock, 1, std::make_unique<DataFolder>(folder.path), std::move(settings)})
    {
    }

    // Adds a piece of QML to the scene. QtQuick and the game's modules are already imported.
    template <class Item = QQuickItem>
    Item& Load(const QByteArray& qml)
    {
        QByteArray text = "import QtQuick\n";
        for (const char* layer :
             {"Engine", "Core", "Vehicles", "Workshop", "Campaign", "Services", "Liveops"})
            text += "import Marrowfield." + QByteArray(layer) + '\n';
        QQmlComponent component(&engine.qml);
        component.setData(text + qml, QUrl("qrc:/test.qml"));
        return Scene::Instantiate<Item>(&component, &engine.stage.Root());
    }

    Log::Recorder log;
    TemporaryFolder folder;
    ManualClock clock;
    Engine engine;
    Player player{engine, clock};
};

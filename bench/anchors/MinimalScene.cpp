// The least that a Qt Quick 3D window costs on this machine: two models and one light in a window of the
// game's size, drawn as the game draws. Printing "first frame" once the first picture is on screen, it stays
// open until it is ended, so that whoever started it can read its time and memory as it does the game's.
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>

#include <cstdio>

namespace {

constexpr char SCENE[] = R"(
import QtQuick
import QtQuick3D

Window {
    width: 540
    height: 960
    visible: true
    color: "black"

    View3D {
        anchors.fill: parent
        environment: SceneEnvironment { backgroundMode: SceneEnvironment.Color; clearColor: "#5c9fdf" }

        PerspectiveCamera { z: 400 }
        DirectionalLight { eulerRotation.x: -30 }
        Model {
            x: -80
            source: "#Cube"
            eulerRotation: Qt.vector3d(30, 40, 0)
            materials: PrincipledMaterial { baseColor: "#6b7a3a" }
        }
        Model {
            x: 80
            source: "#Sphere"
            materials: PrincipledMaterial { baseColor: "#c9a227" }
        }
    }
}
)";

} // namespace

int main(int argc, char* argv[])
{
    // As the game does, whose animations follow its own clock.
    qputenv("QSG_RENDER_LOOP", "basic");
    const QGuiApplication application(argc, argv);
    QQmlApplicationEngine qml;
    qml.loadData(SCENE);
    if (qml.rootObjects().isEmpty())
        return 1;
    auto* window = qobject_cast<QQuickWindow*>(qml.rootObjects().constFirst());
    QObject::connect(
        window, &QQuickWindow::frameSwapped, window,
        [] {
            std::puts("first frame");
            std::fflush(stdout);
        },
        Qt::SingleShotConnection);
    return QGuiApplication::exec();
}

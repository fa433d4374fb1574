// A plain Qt Quick scene of what a crowded battle shows, which the battle's frame is measured against in the
// same run. It prints the median time of a frame in milliseconds: changed, drawn and read back.
//
//     battle-anchor FRAMES [PICTURE.png]

#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickView>
#include <QUrl>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int WARM_UP_FRAMES = 20;

// As the game's tests and benchmarks do: OpenGL on a display, else Qt's software renderer.
void PrepareProcess()
{
    const bool hasDisplay = qEnvironmentVariableIsSet("DISPLAY");
    qputenv("QT_QPA_PLATFORM", hasDisplay ? "xcb" : "offscreen");
    if (!hasDisplay)
        qputenv("QT_QUICK_BACKEND", "software");
    qputenv("QSG_RENDER_LOOP", "basic");
}

QVariantList PicturesOf(const char* suffix)
{
    QVariantList pictures;
    const QDir vehicles(QStringLiteral(BUNDLE "/vehicles"));
    for (const QString& name : vehicles.entryList({QStringLiteral("*-%1.png").arg(suffix)}, QDir::Files))
        pictures.append(QUrl::fromLocalFile(vehicles.filePath(name)));
    return pictures;
}

} // namespace

int main(int argc, char* argv[])
{
    PrepareProcess();
    QGuiApplication application(argc, argv);
    const int frames = argc > 1 ? std::max(1, std::atoi(argv[1])) : 90;

    QQuickView view;
    view.setInitialProperties({
        {"ground", QUrl::fromLocalFile(QStringLiteral(BUNDLE "/campaign/1/ground.png"))},
        {"hulls", PicturesOf("hull")},
        {"turrets", PicturesOf("turret")},
        {"shell", QUrl::fromLocalFile(QStringLiteral(FIELD_ART "/field-shell.svg"))},
    });
    view.setSource(QUrl::fromLocalFile(QStringLiteral(ANCHOR_SCENE)));
    if (view.status() != QQuickView::Ready)
        return 1;
    view.resize(540, 960);
    // A window that is not on the screen yet would be drawn by a graphics context made for each picture.
    view.show();
    QElapsedTimer waited;
    waited.start();
    while (!view.isExposed() && waited.elapsed() < 10'000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);

    QObject& field = *view.rootObject();
    std::vector<double> times;
    for (int frame = 0; frame < WARM_UP_FRAMES + frames; ++frame) {
        QElapsedTimer timer;
        timer.start();
        field.setProperty("time", frame / 60.0);
        const QImage picture = view.grabWindow();
        if (picture.isNull())
            return 1;
        if (frame >= WARM_UP_FRAMES)
            times.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);
    }
    if (argc > 2)
        view.grabWindow().save(QString::fromLocal8Bit(argv[2]));
    std::ranges::sort(times);
    std::printf("%.3f\n", times[times.size() / 2]);
    return 0;
}

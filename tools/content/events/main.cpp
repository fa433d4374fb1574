// Draws the events' pictures onto the content host.
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <filesystem>
#include <iostream>

namespace fs = std::filesystem;

namespace {

// At the width and height that the drawing gives itself.
void Draw(const fs::path& drawing, const fs::path& picture)
{
    // Given by name, the drawing would look for other pictures beside itself.
    QFile file(drawing);
    QSvgRenderer renderer(file.open(QFile::ReadOnly) ? file.readAll() : QByteArray());
    if (!renderer.isValid())
        throw std::runtime_error("Cannot read " + drawing.string());
    QImage image(renderer.defaultSize(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter);
    painter.end();
    if (!image.save(QString::fromStdString(picture)))
        throw std::runtime_error("Cannot write " + picture.string());
}

} // namespace

int main(int argc, char** argv)
try {
    if (argc != 3)
        throw std::invalid_argument("Usage: build-events CONTENT_DIR BUNDLE_DIR");
    const fs::path content = fs::absolute(argv[1]);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QGuiApplication application(argc, argv);

    // A drawing may so paint over a picture of the bundle, such as "vehicles/T34.png".
    fs::current_path(argv[2]);
    const fs::path published = "host/Events";
    fs::create_directories(published);
    // A drawing is published as a PNG, unless its name carries another format: "camo.jpg.svg".
    for (const fs::path& drawing : fs::directory_iterator(content / "events")) {
        fs::path name = drawing.stem();
        if (!name.has_extension())
            name += ".png";
        Draw(drawing, published / name);
    }
} catch (const std::exception& fault) {
    std::cerr << fault.what() << '\n';
    return 1;
}

/*
 * Turns a part of the window into a numbered PNG. OnFrame picks up the request and calls Capture,
 * which grabs the whole window, cuts out the area of the camera item and writes the file. The item
 * comes from the scene's _camera property, mirrored in a guarded pointer.
 */
#include "app/developer/CameraCapture.h"

#include "app/developer/CaptureFileName.h"
#include "engine/Engine.h"
#include "engine/files/Files.h"

#include <QBuffer>
#include <QImage>

namespace fs = std::filesystem;

QQuickItem& CameraCapture::Camera()
{
    // The guarded pointer is tested, not the property, because it turns null when the item is
    // destroyed. The root then stays the camera for later captures too.
    if (!camera)
        _camera = camera = &Engine::Get().stage.Root();
    return *camera;
}

void CameraCapture::Capture()
{
    QQuickItem& camera = Camera();
    QQuickWindow* window = camera.window();
    if (!window)
        throw std::runtime_error("The screenshot camera is not on screen.");
    // Drawn for the grab alone, a hidden window's scene would no longer fit the graphics it is later shown
    // with.
    if (!window->isExposed() && window->rendererInterface()->graphicsApi() != QSGRendererInterface::Software)
        throw std::runtime_error("The screen is out of sight, and cannot be captured.");
    const QImage screen = window->grabWindow();
    if (screen.isNull())
        throw std::runtime_error("The screen could not be captured.");
    // The picture is in device pixels, the item's area in logical ones: at a ratio of 2, an item
    // at (10, 20) of 100 by 50 is cut out at (20, 40) with 200 by 100.
    const qreal ratio = screen.devicePixelRatio();
    const QRectF area = camera.mapRectToScene(camera.boundingRect());
    const QRect pixels =
        QRectF(area.topLeft() * ratio, area.size() * ratio).toAlignedRect().intersected(screen.rect());

    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    // An item wholly outside the window leaves nothing to cut, and must be stopped here, since
    // QImage::copy takes a null rectangle to mean the whole picture.
    if (pixels.isEmpty() || !screen.copy(pixels).save(&buffer, "PNG"))
        throw std::runtime_error("The screenshot could not be encoded.");

    const fs::path folder = Engine::Get().dataFolder->Path() / CaptureFileName::FOLDER;
    const fs::path file =
        CaptureFileName::Next(folder, fileCounter, [](const fs::path& name) { return fs::exists(name); });
    Files::Replace(file, std::string_view(png.constData(), static_cast<std::size_t>(png.size())));
    savedFileText = (fs::path(CaptureFileName::FOLDER) / file.filename()).string();
    Log::Info("Screenshot saved to " + file.string());
}

void CameraCapture::OnCreate()
{
    // The scene may have set the property before the connection exists, so it is read once and
    // then followed.
    camera = _camera;
    connect(this, &CameraCapture::_cameraChanged, this, [this] { camera = _camera; });
}

void CameraCapture::OnFrame()
{
    // The request is cleared before the capture, so one that throws is not tried again in the next
    // frame.
    if (std::exchange(capture, false))
        Capture();
}

#pragma once

#include "engine/scene/Scene.h"

#include <QPointer>

// Saves what a part of the screen shows as a PNG in the data folder's screenshots, under the next free
// number.
class CameraCapture : public Component {
    Q_OBJECT
    QML_ELEMENT

    // Set to take a picture in the coming frame.
    SCENE_DATA(bool, capture)
    SCENE_DATA(int, fileCounter)
    // What to capture; the whole screen when none.
    SCENE_DATA(QQuickItem*, _camera)

    // The latest file, below the data folder.
    STATE(QString, savedFileText)

public:
    QQuickItem& Camera();
    // Throws std::runtime_error when nothing could be captured or written.
    void Capture();

private:
    void OnCreate() override;
    void OnFrame() override;

    // Of the scene's camera, which reads as none once it has gone.
    QPointer<QQuickItem> camera;
};

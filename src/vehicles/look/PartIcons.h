#pragma once

#include "engine/pictures/Picture.h"

#include <QHash>
#include <QQuickImageProvider>

// Lets the Icon control draw the part icons, which arrive as PNG bytes inside a vehicle's asset.
class PartIcons : public QQuickImageProvider {
public:
    static Picture Add(QQmlEngine& qml, const std::string& png);

    QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override;

private:
    PartIcons() : QQuickImageProvider(Image) {}

    QHash<QString, QByteArray> files;
};

/*
 * Stores a part icon's PNG bytes under a hash of their content, returns an image URL for them, and
 * decodes them when Qt asks for that URL.
 */
#include "vehicles/look/PartIcons.h"

#include <QQmlEngine>

Picture PartIcons::Add(QQmlEngine& qml, const std::string& png)
{
    const QString name = "parts";
    // The provider is made on first use, and the engine takes ownership of it.
    if (!qml.imageProvider(name))
        qml.addImageProvider(name, new PartIcons);
    // Named by content, since Qt keeps decoded pictures by their URL.
    const QString id = QString::number(std::hash<std::string>()(png));
    static_cast<PartIcons*>(qml.imageProvider(name))->files.insert(id, QByteArray::fromStdString(png));
    return ("image://" + name + '/' + id).toStdString();
}

QImage PartIcons::requestImage(const QString& id, QSize* size, const QSize& requestedSize)
{
    const QImage icon = QImage::fromData(files.value(id), "PNG");
    *size = icon.size();
    // Icons are only ever shrunk: one 256 wide is scaled to 64 on request, but a request for 512
    // returns it unchanged.
    const bool isTooLarge = requestedSize.width() > 0 && requestedSize.width() < icon.width();
    return isTooLarge ? icon.scaledToWidth(requestedSize.width(), Qt::SmoothTransformation) : icon;
}

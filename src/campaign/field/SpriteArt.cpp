#include "campaign/field/SpriteArt.h"

#include "engine/log/Log.h"
#include "engine/scene/Stage.h"

#include <QFontMetricsF>
#include <QImageReader>
#include <QPainter>
#include <QPainterPath>
#include <QQmlFile>

namespace SpriteArt {
namespace {

constexpr int MAX_SIDE = 2048;
// Turned pictures stay crisp with some pixels to spare, and shadows get their soft edge from having too few.
constexpr float MIN_SPRITE_DENSITY = 1.5f;
constexpr float SHADOW_DENSITY = 0.4f;

float DensityOf(Finish finish, float pixelsPerUnit)
{
    if (finish == Finish::SHADOW)
        return SHADOW_DENSITY;
    return finish == Finish::TILE ? pixelsPerUnit : std::max(pixelsPerUnit, MIN_SPRITE_DENSITY);
}

void Tint(QImage& image, QColor color)
{
    QPainter painter(&image);
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(image.rect(), color);
}

// Goes on a little into its neighbours, or rounding to pixels would leave hairlines between the tiles.
Image Overlapping(const QImage& tile)
{
    constexpr int OVERLAP = 2;
    QImage image(tile.width() + OVERLAP, tile.height() + OVERLAP, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter(&image).fillRect(image.rect(), tile);
    return {image, {0, 0, qreal(image.width()) / tile.width(), qreal(image.height()) / tile.height()}};
}

Image Cropped(const QImage& image)
{
    QRect used;
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(line[x]) > 0)
                used |= QRect(x, y, 1, 1);
    }
    // One clear pixel all round keeps the edges smooth.
    used.adjust(-1, -1, 1, 1);
    const qreal width = image.width();
    const qreal height = image.height();
    return {image.copy(used),
            {used.x() / width, used.y() / height, used.width() / width, used.height() / height}};
}

} // namespace

Image OfSprite(const Sprite& sprite, Finish finish, float pixelsPerUnit)
{
    const Vec2 size = sprite.size * DensityOf(finish, pixelsPerUnit);
    QImageReader reader(QQmlFile::urlToLocalFileOrQrc(Stage::PictureUrl(ToQString(sprite.picture))));
    reader.setScaledSize(QSize(qCeil(size.x), qCeil(size.y)).boundedTo({MAX_SIDE, MAX_SIDE}));
    QImage image = reader.read().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (image.isNull()) {
        Log::Error("Picture does not exist: " + sprite.picture);
        return {};
    }

    switch (finish) {
    case Finish::PLAIN: break;
    case Finish::TILE: return Overlapping(image);
    case Finish::SHADOW: Tint(image, {8, 10, 14, 95}); break;
    case Finish::WHITE: Tint(image, {255, 244, 220}); break;
    case Finish::CHARRED: Tint(image, {20, 16, 14, 190}); break;
    }
    return Cropped(image);
}

Image OfGlyph(char character, const QString& fontFamily, QColor color, int side)
{
    QFont font(fontFamily);
    font.setBold(true);
    font.setPixelSize(side * 3 / 4);
    const QFontMetricsF metrics(font);
    const qreal advance = metrics.horizontalAdvance(QChar(character));
    QPainterPath outline;
    outline.addText((side - advance) / 2, (side + metrics.capHeight()) / 2, font, QChar(character));

    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.strokePath(outline,
                       QPen(QColor(17, 19, 13), side / 6.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.fillPath(outline, color);
    painter.end();

    Image glyph = Cropped(image);
    glyph.advance = static_cast<float>(advance / side) + 0.03f;
    return glyph;
}

Image OfColor(QColor color)
{
    QImage image(4, 4, QImage::Format_ARGB32_Premultiplied);
    // Never quite opaque: the software renderer would cut each bar out of all that lies below it.
    color.setAlpha(std::min(color.alpha(), 254));
    image.fill(color);
    return {image};
}

} // namespace SpriteArt

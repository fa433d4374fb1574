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

// What has any colour, within the area.
QRect Used(const QImage& image, const QRect& area)
{
    QRect used;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = area.left(); x <= area.right(); ++x)
            if (qAlpha(line[x]) > 0)
                used |= QRect(x, y, 1, 1);
    }
    return used;
}

// A narrower gutter saves less than one more quad costs, and each part keeps a clear pixel on either side.
constexpr int MIN_GUTTER = 6;
constexpr int MAX_PARTS = 16;

// The middle of the widest clear run of columns (or of rows) inside the used area, and its width.
std::pair<int, int> WidestGutter(const QImage& image, const QRect& used, bool columns)
{
    const int first = columns ? used.left() : used.top();
    const int last = columns ? used.right() : used.bottom();
    int best = 0;
    int middle = 0;
    int run = 0;
    for (int at = first; at <= last; ++at) {
        const QRect line =
            columns ? QRect(at, used.top(), 1, used.height()) : QRect(used.left(), at, used.width(), 1);
        run = Used(image, line).isEmpty() ? run + 1 : 0;
        if (run > best) {
            best = run;
            middle = at - run / 2;
        }
    }
    return {middle, best};
}

void Split(const QImage& image, const QRect& area, std::vector<QRect>& parts)
{
    const QRect used = Used(image, area);
    if (used.isEmpty())
        return;
    const auto [column, columnGutter] = WidestGutter(image, used, true);
    const auto [row, rowGutter] = WidestGutter(image, used, false);
    const bool byColumn = columnGutter >= rowGutter;
    if (std::max(columnGutter, rowGutter) < MIN_GUTTER || parts.size() + 2 > MAX_PARTS) {
        parts.push_back(used.adjusted(-1, -1, 1, 1));
        return;
    }
    if (byColumn) {
        Split(image, QRect(QPoint(used.left(), used.top()), QPoint(column, used.bottom())), parts);
        Split(image, QRect(QPoint(column + 1, used.top()), QPoint(used.right(), used.bottom())), parts);
    } else {
        Split(image, QRect(QPoint(used.left(), used.top()), QPoint(used.right(), row)), parts);
        Split(image, QRect(QPoint(used.left(), row + 1), QPoint(used.right(), used.bottom())), parts);
    }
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

std::vector<Image> Parts(const Image& image)
{
    const QImage& pixels = image.pixels;
    // Within the clear pixel that every cropped image has all round.
    const QRect inside = pixels.rect().adjusted(1, 1, -1, -1);
    std::vector<QRect> boxes;
    if (!inside.isEmpty())
        Split(pixels, inside, boxes);
    // Each quad costs its own setting up, which only a large saving repays.
    qint64 kept = 0;
    for (const QRect& box : boxes)
        kept += qint64(box.width()) * box.height();
    if (boxes.size() < 2 || 2 * kept > qint64(pixels.width()) * pixels.height())
        return {image};
    const qreal width = pixels.width();
    const qreal height = pixels.height();
    const QRectF& whole = image.bounds;
    std::vector<Image> parts;
    for (const QRect& box : boxes)
        parts.push_back(
            {pixels.copy(box),
             {whole.x() + whole.width() * box.x() / width, whole.y() + whole.height() * box.y() / height,
              whole.width() * box.width() / width, whole.height() * box.height() / height},
             image.advance});
    return parts;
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

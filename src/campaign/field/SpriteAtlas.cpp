/*
 * Collects images and tells where each one lies. When packed, Add has Reserve find a place in the
 * single picture, row by row, and Reserve has Grow enlarge it when the place does not fit. Pieces
 * are never moved or removed.
 */
#include "campaign/field/SpriteAtlas.h"

#include "engine/log/Log.h"

#include <QPainter>

namespace {

constexpr int FIRST_SIDE = 1024;
// The smallest that every graphics card can take.
constexpr int MAX_SIDE = 4096;
// Clear pixels between pieces, so that smoothing never reaches a neighbour.
constexpr int GAP = 2;

} // namespace

SpriteAtlas::Piece SpriteAtlas::Add(const SpriteArt::Image& image)
{
    if (image.pixels.isNull())
        return {};
    if (!packed) {
        pictures.push_back(image.pixels);
        return {image.pixels.rect(), static_cast<std::uint32_t>(pictures.size() - 1), image.bounds,
                image.advance};
    }
    const QRect place = Reserve(image.pixels.size());
    if (place.isEmpty())
        return {};
    // Opened only after Reserve, which may have replaced the picture.
    QPainter painter(&pictures.front());
    // Copies the pixels as they are, clear ones too, instead of blending them.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(place.topLeft(), image.pixels);
    return {place, 0, image.bounds, image.advance};
}

QRect SpriteAtlas::Reserve(QSize size)
{
    if (pictures.empty())
        Grow({FIRST_SIDE, FIRST_SIDE});
    // Grow puts the larger picture into this same element, so the reference also serves the second
    // check.
    const QImage& pixels = pictures.front();
    // A row is as tall as its tallest piece. What is left at its end stays empty.
    if (next.x() + size.width() > pixels.width()) {
        next = {0, next.y() + rowHeight + GAP};
        rowHeight = 0;
    }
    if (size.width() > pixels.width() || next.y() + size.height() > pixels.height())
        Grow(size);
    if (size.width() > pixels.width() || next.y() + size.height() > pixels.height()) {
        Log::Error(fmt::format("The battle's pictures take more than {0} x {0} pixels", MAX_SIDE));
        return {};
    }
    const QRect place(next, size);
    next.rx() += size.width() + GAP;
    rowHeight = std::max(rowHeight, size.height());
    changed = true;
    return place;
}

// Twice as tall, or wide enough for the piece, as far as the graphics card allows.
void SpriteAtlas::Grow(QSize size)
{
    if (pictures.empty())
        pictures.emplace_back();
    QImage& pixels = pictures.front();
    QSize grown = pixels.isNull() ? size : pixels.size();
    if (!pixels.isNull())
        grown.setHeight(std::min(grown.height() * 2, MAX_SIDE));
    while (grown.width() < size.width() && grown.width() < MAX_SIDE)
        grown.setWidth(std::min(grown.width() * 2, MAX_SIDE));
    // Nothing could grow, and Reserve then reports the failure.
    if (grown == pixels.size())
        return;
    QImage larger(grown, QImage::Format_ARGB32_Premultiplied);
    larger.fill(Qt::transparent);
    // The old pixels keep their corner, so places already given out stay right.
    if (!pixels.isNull())
        QPainter(&larger).drawImage(0, 0, pixels);
    pixels = std::move(larger);
}

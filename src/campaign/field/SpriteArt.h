#pragma once

#include "campaign/data/Sprite.h"

#include <QColor>
#include <QImage>
#include <QRectF>

// Makes the images that the battle is drawn with.
namespace SpriteArt {

enum class Finish {
    PLAIN,
    // Opaque, and made to meet its copies without a seam.
    TILE,
    // Silhouettes.
    SHADOW,
    WHITE,
    CHARRED
};

struct Image {
    QImage pixels;
    // Empty margins cost as much to draw as the rest, so they are cut off. This is what is left, in shares.
    QRectF bounds{0, 0, 1, 1};
    // Only a glyph has one: how far the next one follows, in shares of its height.
    float advance = 0;
};

// A picture that cannot be read is logged and has no pixels.
Image OfSprite(const Sprite& sprite, Finish finish, float pixelsPerUnit);
// An outlined character in the middle of a square.
Image OfGlyph(char character, const QString& fontFamily, QColor color, int side);
Image OfColor(QColor color);
// A sparse image, such as a cell's four corners, as the parts of it that clear gutters keep apart, each in
// shares of the same whole, so that drawing it fills only what shows. A compact image is its only part.
std::vector<Image> Parts(const Image& image);

} // namespace SpriteArt

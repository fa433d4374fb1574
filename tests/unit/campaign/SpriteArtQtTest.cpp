/*
 * Checks how a picture with much empty space is split into parts that are drawn separately.
 * Picture paints test images, and Parts returns pieces that each carry their own pixels and
 * bounds. PlaceOf turns those bounds back into pixel positions, so that a test can compare each
 * piece with the source and put the whole together again.
 */
#include "campaign/field/SpriteArt.h"

#include <gtest/gtest.h>

namespace {

// A cropped picture: a clear pixel all round, and squares of colour at the given places.
SpriteArt::Image Picture(QSize size, const std::vector<QRect>& squares)
{
    // The colour depends on x and y, so a piece copied from the wrong place would not compare
    // equal. QRect's bottom() and right() are the last pixels inside, hence the <= in the loops.
    QImage pixels(size, QImage::Format_ARGB32_Premultiplied);
    pixels.fill(Qt::transparent);
    for (const QRect& square : squares)
        for (int y = square.top(); y <= square.bottom(); ++y)
            for (int x = square.left(); x <= square.right(); ++x)
                pixels.setPixel(x, y, qRgba(x * 2, y * 3, 90, 255));
    // These bounds neither start at zero nor span a whole unit, so a part placed without regard to
    // them would land wrong.
    return {pixels, {0.25, 0.5, 0.5, 0.25}};
}

// Where a part lies in the whole picture's pixels.
QRect PlaceOf(const SpriteArt::Image& part, const SpriteArt::Image& whole)
{
    // With these bounds and 120 pixels of width, a part at x = 0.5 starts at (0.5 - 0.25) / 0.5 *
    // 120 = pixel 60. Rounding absorbs the floating-point error.
    const QRectF& bounds = whole.bounds;
    const qreal width = whole.pixels.width();
    const qreal height = whole.pixels.height();
    return {qRound((part.bounds.x() - bounds.x()) / bounds.width() * width),
            qRound((part.bounds.y() - bounds.y()) / bounds.height() * height),
            qRound(part.bounds.width() / bounds.width() * width),
            qRound(part.bounds.height() / bounds.height() * height)};
}

// Compares opposite edges in one pass each; corners are looked at twice, which does no harm.
bool ClearRim(const QImage& pixels)
{
    for (int x = 0; x < pixels.width(); ++x)
        if (qAlpha(pixels.pixel(x, 0)) || qAlpha(pixels.pixel(x, pixels.height() - 1)))
            return false;
    for (int y = 0; y < pixels.height(); ++y)
        if (qAlpha(pixels.pixel(0, y)) || qAlpha(pixels.pixel(pixels.width() - 1, y)))
            return false;
    return true;
}

TEST(SpriteArtTest, ACellsCornersAreDrawnAsFourPartsThatMakeUpThePicture)
{
    // Five rectangles give four parts, because the first two overlap in an L at the top left.
    const SpriteArt::Image cell =
        Picture({120, 90}, {{1, 1, 20, 4}, {1, 1, 4, 16}, {99, 1, 20, 4}, {1, 73, 4, 16}, {99, 80, 20, 9}});
    const std::vector<SpriteArt::Image> parts = SpriteArt::Parts(cell);
    ASSERT_EQ(parts.size(), 4);

    QImage drawn(cell.pixels.size(), cell.pixels.format());
    drawn.fill(Qt::transparent);
    std::vector<QRect> places;
    for (const SpriteArt::Image& part : parts) {
        const QRect place = PlaceOf(part, cell);
        EXPECT_EQ(part.pixels.size(), place.size());
        EXPECT_EQ(part.pixels, cell.pixels.copy(place));
        // Smoothing fades its edges as it fades the whole picture's.
        EXPECT_TRUE(ClearRim(part.pixels));
        // Only earlier places are in the list at this point, so a part is not compared with
        // itself.
        for (const QRect& other : places)
            EXPECT_FALSE(place.intersects(other)) << "Overlapping parts would be drawn twice";
        places.push_back(place);
        for (int y = 0; y < place.height(); ++y)
            for (int x = 0; x < place.width(); ++x)
                drawn.setPixel(place.x() + x, place.y() + y, part.pixels.pixel(x, y));
    }
    // The canvas began transparent, so coloured pixels that no part covers would show up as a
    // difference here.
    EXPECT_EQ(drawn, cell.pixels);
    int area = 0;
    for (const QRect& place : places)
        area += place.width() * place.height();
    // With a rim of one pixel the parts take 396 + 132 + 108 + 242 = 878 pixels of 10800, well
    // below a quarter.
    EXPECT_LT(area, cell.pixels.width() * cell.pixels.height() / 4);
}

TEST(SpriteArtTest, ACompactPictureStaysWhole)
{
    const SpriteArt::Image hull = Picture({60, 40}, {{1, 1, 58, 38}});
    const std::vector<SpriteArt::Image> parts = SpriteArt::Parts(hull);
    ASSERT_EQ(parts.size(), 1);
    EXPECT_EQ(parts.front().pixels, hull.pixels);
    EXPECT_EQ(parts.front().bounds, hull.bounds);
}

TEST(SpriteArtTest, PartsApartByLessThanAGutterStayTogether)
{
    // The first block ends at x = 27 and the second begins at 31, which leaves three clear
    // columns.
    const SpriteArt::Image pair = Picture({60, 20}, {{1, 1, 27, 18}, {31, 1, 28, 18}});
    EXPECT_EQ(SpriteArt::Parts(pair).size(), 1);
}

} // namespace

/*
 * Gathers a frame's drawing calls between Begin and End and hands them to the scene graph. Ground
 * tiles go straight to image nodes of their own, while sprites, fills and text all pass through
 * Place, which turns each piece into a quad on one list that End gives to the batch. Pictures are
 * made on first use and looked up afterwards, so the first frame to show something pays for it.
 * Quads keep the order of the calls, so a later call is drawn over an earlier one.
 */
#include "campaign/field/SpriteCanvas.h"

#include <QQuickWindow>
#include <QSGImageNode>

namespace {

// As many opacities as the eye tells apart.
constexpr float OPACITY_STEPS = 16;
// The least pixels per unit that a glyph is made at, however small the field is shown. Lettering
// of size 20 at one pixel per unit gets a picture 30 pixels wide, not 20.
constexpr float GLYPH_DENSITY = 1.5f;

} // namespace

SpriteCanvas::SpriteCanvas(QQuickWindow& window, float pixelsPerUnit, QString fontFamily)
    : window(window), pixelsPerUnit(pixelsPerUnit), fontFamily(std::move(fontFamily)),
      atlas(SpriteBatch::Packs(window))
{
    // Children are drawn in the order they are appended, so the ground must go in before the batch
    // to lie beneath it.
    appendChildNode(ground);
    batch = &SpriteBatch::AddTo(*this, window);
}

void SpriteCanvas::Begin(const QRectF& newView)
{
    quads.clear();
    tilesUsed = 0;
    // The exchange stores the new view and compares it with the old one, so the matrix is set only
    // when the view has moved. Shifting by the negative corner puts the view's top left at the
    // item's origin, while callers go on using field coordinates.
    if (std::exchange(view, newView) != newView)
        setMatrix(QTransform::fromTranslate(-view.left(), -view.top()));
}

void SpriteCanvas::Draw(const Sprite& sprite, const Pose& pose, SpriteArt::Finish finish)
{
    if (sprite.picture.empty())
        return;
    if (finish == SpriteArt::Finish::TILE)
        return PlaceTile(sprite, pose);
    for (const Piece& part : PartsOf(sprite, finish))
        Place(part, sprite.size, sprite.pivot, pose);
}

void SpriteCanvas::Fill(const QRectF& rectangle, QRgb color, float opacity)
{
    auto known = colors.find(color);
    if (known == colors.end()) {
        // Drawn from the middle of its patch, away from the edges that stretching would blur.
        Piece patch = atlas.Add(SpriteArt::OfColor(QColor::fromRgba(color)));
        patch.pixels.adjust(1, 1, -1, -1);
        known = colors.emplace(color, patch).first;
    }
    // With a pivot of zero, the position given to Place is the rectangle's top left corner.
    const Vec2 size{static_cast<float>(rectangle.width()), static_cast<float>(rectangle.height())};
    const Vec2 corner{static_cast<float>(rectangle.x()), static_cast<float>(rectangle.y())};
    Place(known->second, size, {}, {.position = corner, .opacity = opacity});
}

void SpriteCanvas::Write(std::string_view text, const Lettering& lettering, const Pose& pose)
{
    const auto side = static_cast<float>(lettering.size);
    const auto advanceOf = [&](char character) {
        return PieceOf(character, lettering).advance * side * pose.scale.x;
    };
    Pose next = pose;
    // Steps back by half the text's width, so that the glyphs end up centred. With advances of 10
    // and 6 the pen starts at -8, and the glyphs are centred at -3 and 5.
    for (const char character : text)
        next.position.x -= advanceOf(character) / 2;
    for (const char character : text) {
        const float halfAdvance = advanceOf(character) / 2;
        next.position.x += halfAdvance;
        Place(PieceOf(character, lettering), {side, side}, {0.5f, 0.5f}, next);
        next.position.x += halfAdvance;
    }
}

void SpriteCanvas::End()
{
    // Nodes left over from a fuller frame are kept for later, but would go on showing their old
    // tile if their rectangles were not emptied.
    for (std::size_t spare = tilesUsed; spare < tileNodes.size(); ++spare)
        tileNodes[spare]->setRect({});
    batch->Show(quads, atlas, atlas.TakeChange(), view);
}

const std::vector<SpriteCanvas::Piece>& SpriteCanvas::PartsOf(const Sprite& sprite, SpriteArt::Finish finish)
{
    // A picture has few variants, so they are searched in turn. The reference returned lasts only
    // until another variant of the same picture is added, so use it at once.
    std::vector<Variant>& variants = sprites[sprite.picture];
    for (const Variant& variant : variants)
        if (variant.finish == finish && variant.size == sprite.size)
            return variant.parts;
    const SpriteArt::Image image = SpriteArt::OfSprite(sprite, finish, pixelsPerUnit);
    std::vector<Piece> parts;
    // A graphics card in software fills every pixel of a quad, clear or not. A painter draws one picture
    // quicker than several.
    if (atlas.Packed())
        for (const SpriteArt::Image& part : SpriteArt::Parts(image))
            parts.push_back(atlas.Add(part));
    else
        parts.push_back(atlas.Add(image));
    variants.push_back({sprite.size, finish, std::move(parts)});
    return variants.back().parts;
}

const SpriteCanvas::Piece& SpriteCanvas::PieceOf(char character, const Lettering& lettering)
{
    const std::tuple key{character, lettering.color, lettering.size};
    if (const auto known = glyphs.find(key); known != glyphs.end())
        return known->second;
    const int side = qCeil(static_cast<float>(lettering.size) * std::max(pixelsPerUnit, GLYPH_DENSITY));
    return glyphs[key] = atlas.Add(SpriteArt::OfGlyph(character, fontFamily, lettering.color, side));
}

void SpriteCanvas::Place(const Piece& piece, Vec2 size, Vec2 pivot, const Pose& pose)
{
    // Rounded to sixteenths: 0.04 becomes 1/16, while 0.03 becomes 0 and is dropped below.
    // Anything above 1 counts as 1.
    const float opacity = std::round(std::min(pose.opacity, 1.f) * OPACITY_STEPS) / OPACITY_STEPS;
    const qreal width = size.x * pose.scale.x;
    const qreal height = size.y * pose.scale.y;
    // A piece's bounds are fractions of the whole sprite. Bounds from 0 to 1 with a pivot of 0.5,
    // a size of 40 and a scale of 2 give a rectangle from -40 to 40 about the position.
    const QRectF rectangle((piece.bounds.x() - pivot.x) * width, (piece.bounds.y() - pivot.y) * height,
                           piece.bounds.width() * width, piece.bounds.height() * height);
    if (piece.pixels.isEmpty() || opacity <= 0 || rectangle.isEmpty())
        return;
    // What lies wholly outside the view is not drawn.
    const qreal reach = std::hypot(std::max(-rectangle.left(), rectangle.right()),
                                   std::max(-rectangle.top(), rectangle.bottom()));
    // The reach is the distance from the position to the farthest corner, so the test holds at
    // whatever angle the sprite is turned. A rectangle of 60 by 80 about its middle reaches 50.
    if (pose.position.x + reach < view.left() || pose.position.x - reach > view.right() ||
        pose.position.y + reach < view.top() || pose.position.y - reach > view.bottom())
        return;
    // Exact at right angles, where a painter draws quicker than at any other.
    const QTransform turn = QTransform().rotate(pose.angle);
    quads.push_back({.position = pose.position,
                     .cos = static_cast<float>(turn.m11()),
                     .sin = static_cast<float>(turn.m12()),
                     .rectangle = rectangle,
                     .source = piece.pixels,
                     .picture = piece.picture,
                     .opacity = opacity});
}

// Of the pose only the position counts here: angle, scale and opacity are ignored.
void SpriteCanvas::PlaceTile(const Sprite& sprite, const Pose& pose)
{
    std::vector<Tile>& variants = tiles[sprite.picture];
    auto tile = std::ranges::find(variants, sprite.size, &Tile::size);
    if (tile == variants.end()) {
        const SpriteArt::Image image = SpriteArt::OfSprite(sprite, SpriteArt::Finish::TILE, pixelsPerUnit);
        std::unique_ptr<QSGTexture> pixels;
        // A null image is remembered without a texture, so that it is not made again every frame;
        // the tile then draws nothing.
        if (!image.pixels.isNull())
            pixels.reset(window.createTextureFromImage(image.pixels));
        variants.push_back({sprite.size, std::move(pixels), image.bounds});
        tile = std::prev(variants.end());
    }
    const QRectF rectangle(pose.position.x - sprite.pivot.x * sprite.size.x,
                           pose.position.y - sprite.pivot.y * sprite.size.y,
                           tile->bounds.width() * sprite.size.x, tile->bounds.height() * sprite.size.y);
    if (!tile->pixels || !view.intersects(rectangle))
        return;

    // Nodes are taken in the order of the calls, and a new one is made only when a frame shows
    // more tiles than there are nodes so far.
    if (tilesUsed == tileNodes.size()) {
        QSGImageNode* node = window.createImageNode();
        node->setFiltering(QSGTexture::Linear);
        ground->appendChildNode(node);
        tileNodes.push_back(node);
    }
    QSGImageNode& node = *tileNodes[tilesUsed++];
    // The texture stays with its Tile, and several nodes may show it at once.
    if (node.texture() != tile->pixels.get())
        node.setTexture(tile->pixels.get());
    node.setSourceRect({{}, tile->pixels->textureSize()});
    node.setRect(rectangle);
}

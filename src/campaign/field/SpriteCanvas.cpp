#include "campaign/field/SpriteCanvas.h"

#include <QQuickWindow>
#include <QSGImageNode>

namespace {

// Sprites of equal opacity are drawn in one batch, so there are only so many opacities.
constexpr float OPACITY_STEPS = 16;
constexpr float GLYPH_DENSITY = 1.5f;

} // namespace

SpriteCanvas::SpriteCanvas(QQuickWindow& window, float pixelsPerUnit, QString fontFamily)
    : window(window), pixelsPerUnit(pixelsPerUnit), fontFamily(std::move(fontFamily))
{
}

void SpriteCanvas::Begin(const QRectF& newView)
{
    used = 0;
    if (std::exchange(view, newView) != newView)
        setMatrix(QTransform::fromTranslate(-view.left(), -view.top()));
}

void SpriteCanvas::Draw(const Sprite& sprite, const Pose& pose, SpriteArt::Finish finish)
{
    if (!sprite.picture.empty())
        Place(TextureOf(sprite, finish), sprite.size, sprite.pivot, pose);
}

void SpriteCanvas::Fill(const QRectF& rectangle, QRgb color, float opacity)
{
    auto known = colors.find(color);
    if (known == colors.end())
        known = colors.emplace(color, Upload(SpriteArt::OfColor(QColor::fromRgba(color)))).first;
    const Vec2 size{static_cast<float>(rectangle.width()), static_cast<float>(rectangle.height())};
    const Vec2 corner{static_cast<float>(rectangle.x()), static_cast<float>(rectangle.y())};
    Place(known->second, size, {}, {.position = corner, .opacity = opacity});
}

void SpriteCanvas::Write(std::string_view text, const Lettering& lettering, const Pose& pose)
{
    const auto side = static_cast<float>(lettering.size);
    const auto advanceOf = [&](char character) {
        return TextureOf(character, lettering).advance * side * pose.scale.x;
    };
    Pose next = pose;
    for (const char character : text)
        next.position.x -= advanceOf(character) / 2;
    for (const char character : text) {
        const float halfAdvance = advanceOf(character) / 2;
        next.position.x += halfAdvance;
        Place(TextureOf(character, lettering), {side, side}, {0.5f, 0.5f}, next);
        next.position.x += halfAdvance;
    }
}

void SpriteCanvas::End()
{
    for (std::size_t spare = used; spare < pool.size(); ++spare)
        pool[spare].opacity->setOpacity(0);
}

SpriteCanvas::Texture SpriteCanvas::Upload(const SpriteArt::Image& image) const
{
    Texture texture{nullptr, image.bounds, image.advance};
    if (!image.pixels.isNull())
        texture.pixels.reset(window.createTextureFromImage(image.pixels, QQuickWindow::TextureCanUseAtlas));
    return texture;
}

const SpriteCanvas::Texture& SpriteCanvas::TextureOf(const Sprite& sprite, SpriteArt::Finish finish)
{
    std::vector<SpriteTexture>& variants = sprites[sprite.picture];
    for (const SpriteTexture& variant : variants)
        if (variant.finish == finish && variant.size == sprite.size)
            return variant.texture;
    variants.push_back({sprite.size, finish, Upload(SpriteArt::OfSprite(sprite, finish, pixelsPerUnit))});
    return variants.back().texture;
}

const SpriteCanvas::Texture& SpriteCanvas::TextureOf(char character, const Lettering& lettering)
{
    const std::tuple key{character, lettering.color, lettering.size};
    if (const auto known = glyphs.find(key); known != glyphs.end())
        return known->second;
    const int side = qCeil(static_cast<float>(lettering.size) * std::max(pixelsPerUnit, GLYPH_DENSITY));
    return glyphs[key] = Upload(SpriteArt::OfGlyph(character, fontFamily, lettering.color, side));
}

void SpriteCanvas::Place(const Texture& texture, Vec2 size, Vec2 pivot, const Pose& pose)
{
    const float opacity = std::round(std::min(pose.opacity, 1.f) * OPACITY_STEPS) / OPACITY_STEPS;
    const qreal width = size.x * pose.scale.x;
    const qreal height = size.y * pose.scale.y;
    const QRectF rectangle((texture.bounds.x() - pivot.x) * width, (texture.bounds.y() - pivot.y) * height,
                           texture.bounds.width() * width, texture.bounds.height() * height);
    const QTransform transform =
        QTransform::fromTranslate(pose.position.x, pose.position.y).rotate(pose.angle);
    if (!texture.pixels || opacity <= 0 || rectangle.isEmpty() ||
        !view.intersects(transform.mapRect(rectangle)))
        return;

    if (used == pool.size())
        pool.push_back(AddSlot(*texture.pixels));
    const Slot& slot = pool[used++];
    slot.opacity->setOpacity(opacity);
    slot.transform->setMatrix(transform);
    if (slot.image->texture() != texture.pixels.get())
        slot.image->setTexture(texture.pixels.get());
    slot.image->setSourceRect({{}, texture.pixels->textureSize()});
    slot.image->setRect(rectangle);
}

// Each node belongs to its parent.
SpriteCanvas::Slot SpriteCanvas::AddSlot(QSGTexture& texture)
{
    const Slot slot{new QSGOpacityNode, new QSGTransformNode, window.createImageNode()};
    slot.image->setTexture(&texture);
    slot.image->setFiltering(QSGTexture::Linear);
    slot.transform->appendChildNode(slot.image);
    slot.opacity->appendChildNode(slot.transform);
    appendChildNode(slot.opacity);
    return slot;
}

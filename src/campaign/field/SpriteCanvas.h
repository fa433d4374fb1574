#pragma once

#include "campaign/field/SpriteArt.h"

#include <QSGNode>
#include <QSGTexture>

#include <unordered_map>

class QQuickWindow;
class QSGImageNode;

// A scene-graph node that is drawn on afresh every frame, back to front. It keeps its textures and reuses its
// child nodes, and needs nothing that the software renderer lacks.
class SpriteCanvas : public QSGTransformNode {
public:
    struct Pose {
        Vec2 position;
        float angle = 0;
        Vec2 scale{1, 1};
        float opacity = 1;
    };

    // A text's size is the side of its glyphs' squares.
    struct Lettering {
        QRgb color;
        int size;
    };

    SpriteCanvas(QQuickWindow& window, float pixelsPerUnit, QString fontFamily);

    float PixelsPerUnit() const { return pixelsPerUnit; }

    // The view is the part of the field that can be seen. Its top left corner is the item's.
    void Begin(const QRectF& view);
    const QRectF& View() const { return view; }
    void Draw(const Sprite& sprite, const Pose& pose, SpriteArt::Finish finish = SpriteArt::Finish::PLAIN);
    void Fill(const QRectF& rectangle, QRgb color, float opacity = 1);
    // Centred on the pose's position.
    void Write(std::string_view text, const Lettering& lettering, const Pose& pose);
    void End();

private:
    struct Texture {
        std::unique_ptr<QSGTexture> pixels;
        QRectF bounds;
        float advance;
    };

    struct SpriteTexture {
        Vec2 size;
        SpriteArt::Finish finish;
        Texture texture;
    };

    struct Slot {
        QSGOpacityNode* opacity;
        QSGTransformNode* transform;
        QSGImageNode* image;
    };

    Texture Upload(const SpriteArt::Image& image) const;
    const Texture& TextureOf(const Sprite& sprite, SpriteArt::Finish finish);
    const Texture& TextureOf(char character, const Lettering& lettering);
    void Place(const Texture& texture, Vec2 size, Vec2 pivot, const Pose& pose);
    Slot AddSlot(QSGTexture& texture);

    QQuickWindow& window;
    float pixelsPerUnit;
    QString fontFamily;
    QRectF view;

    std::unordered_map<Picture, std::vector<SpriteTexture>> sprites;
    std::map<std::tuple<char, QRgb, int>, Texture> glyphs;
    std::map<QRgb, Texture> colors;
    std::vector<Slot> pool;
    std::size_t used = 0;
};

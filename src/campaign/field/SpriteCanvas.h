#pragma once

#include "campaign/field/SpriteBatch.h"

#include <QSGNode>
#include <QSGTexture>

#include <unordered_map>

class QQuickWindow;
class QSGImageNode;

// A scene-graph node that is drawn on afresh every frame, back to front. The ground's tiles are pictures of
// their own, which lie under all else and need no blending; everything else is cut from one atlas and drawn
// as one batch. It keeps its pictures and its room from frame to frame, so that a frame allocates nothing.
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
    // A tile comes before every other sprite.
    void Draw(const Sprite& sprite, const Pose& pose, SpriteArt::Finish finish = SpriteArt::Finish::PLAIN);
    void Fill(const QRectF& rectangle, QRgb color, float opacity = 1);
    // Centred on the pose's position.
    void Write(std::string_view text, const Lettering& lettering, const Pose& pose);
    void End();

private:
    using Piece = SpriteAtlas::Piece;

    struct Variant {
        Vec2 size;
        SpriteArt::Finish finish;
        std::vector<Piece> parts;
    };

    struct Tile {
        Vec2 size;
        std::unique_ptr<QSGTexture> pixels;
        QRectF bounds;
    };

    const std::vector<Piece>& PartsOf(const Sprite& sprite, SpriteArt::Finish finish);
    const Piece& PieceOf(char character, const Lettering& lettering);
    void Place(const Piece& piece, Vec2 size, Vec2 pivot, const Pose& pose);
    void PlaceTile(const Sprite& sprite, const Pose& pose);

    QQuickWindow& window;
    float pixelsPerUnit;
    QString fontFamily;
    QRectF view;

    SpriteAtlas atlas;
    std::unordered_map<Picture, std::vector<Variant>> sprites;
    std::map<std::tuple<char, QRgb, int>, Piece> glyphs;
    std::map<QRgb, Piece> colors;
    std::vector<SpriteQuad> quads;

    std::unordered_map<Picture, std::vector<Tile>> tiles;
    // Each node belongs to its parent.
    QSGNode* ground = new QSGNode;
    std::vector<QSGImageNode*> tileNodes;
    std::size_t tilesUsed = 0;
    SpriteBatch* batch = nullptr;
};

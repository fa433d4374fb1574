#pragma once

#include "campaign/field/SpriteAtlas.h"

#include <QSGNode>

class QQuickWindow;

// One sprite of a frame, as it lies on the field.
struct SpriteQuad {
    Vec2 position;
    // Of its turn, clockwise.
    float cos = 1;
    float sin = 0;
    // About the position, before the turn.
    QRectF rectangle;
    QRect source;
    std::uint32_t picture = 0;
    float opacity = 1;
};

// Draws a frame's sprites back to front, from the atlas, as one node. OpenGL and the other graphics
// interfaces get one textured mesh; Qt's software renderer, which draws no custom mesh, a node that paints
// them itself.
class SpriteBatch {
public:
    virtual ~SpriteBatch() = default;

    // Whether it draws from one packed atlas.
    static bool Packs(QQuickWindow& window);
    // The node belongs to its parent in the scene graph, and this with it. The sprites and the atlas must
    // last until the next call.
    static SpriteBatch& AddTo(QSGNode& parent, QQuickWindow& window);
    virtual void Show(const std::vector<SpriteQuad>& sprites, const SpriteAtlas& atlas, bool atlasChanged,
                      const QRectF& view) = 0;
};

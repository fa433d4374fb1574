/*
 * Draws a frame's list of sprites in one of two ways: as a single mesh with the atlas as its
 * texture, or, under the software renderer, one by one with a QPainter. Packs makes the choice and
 * AddTo follows it. The atlas has to be made with the same answer, because the mesh reads only
 * picture 0 while the painter looks up each sprite's own. After that, one call of Show per frame
 * hands over the sprites.
 */
#include "campaign/field/SpriteBatch.h"

#include <QPainter>
#include <QQuickWindow>
#include <QSGGeometryNode>
#include <QSGMaterial>
#include <QSGRenderNode>
#include <QSGRendererInterface>
#include <QSGTexture>

namespace {

// Its order and size must match VertexLayout. With the opacity in each vertex, sprites of
// different opacity still fit in one draw.
struct Vertex {
    float x, y;
    float u, v;
    float opacity;
};

// Sixteen-bit indices reach so far.
constexpr int MAX_QUADS = 65536 / 4;

// Static, because QSGGeometry keeps a reference to the set and does not copy it.
const QSGGeometry::AttributeSet& VertexLayout()
{
    static const QSGGeometry::Attribute ATTRIBUTES[] = {
        QSGGeometry::Attribute::createWithAttributeType(0, 2, QSGGeometry::FloatType,
                                                        QSGGeometry::PositionAttribute),
        QSGGeometry::Attribute::createWithAttributeType(1, 2, QSGGeometry::FloatType,
                                                        QSGGeometry::TexCoordAttribute),
        QSGGeometry::Attribute::createWithAttributeType(2, 1, QSGGeometry::FloatType,
                                                        QSGGeometry::UnknownAttribute),
    };
    static const QSGGeometry::AttributeSet LAYOUT{3, sizeof(Vertex), ATTRIBUTES};
    return LAYOUT;
}

class SpriteMaterial : public QSGMaterial {
public:
    // Without it the scene graph would take the mesh for opaque, and clear pixels would not let
    // the ground show through.
    SpriteMaterial() { setFlag(Blending); }

    QSGMaterialType* type() const override
    {
        // Only its address counts: it tells the scene graph which materials share a shader.
        static QSGMaterialType type;
        return &type;
    }

    QSGMaterialShader* createShader(QSGRendererInterface::RenderMode) const override;

    // Qt compares only materials of the same type, so the cast holds. Both need their texture by
    // then, which the first Show gives them.
    int compare(const QSGMaterial* other) const override
    {
        const qint64 mine = texture->comparisonKey();
        const qint64 theirs = static_cast<const SpriteMaterial*>(other)->texture->comparisonKey();
        return mine < theirs ? -1 : mine > theirs ? 1 : 0;
    }

    std::unique_ptr<QSGTexture> texture;
};

class SpriteShader : public QSGMaterialShader {
public:
    SpriteShader()
    {
        setShaderFileName(VertexStage, QStringLiteral(":/campaign/field/sprite.vert.qsb"));
        setShaderFileName(FragmentStage, QStringLiteral(":/campaign/field/sprite.frag.qsb"));
    }

    bool updateUniformData(RenderState& state, QSGMaterial*, QSGMaterial*) override
    {
        // The matrix fills the first 64 bytes and the opacity the next four, as the shader's
        // uniform block must have them. What is not dirty keeps its earlier value.
        QByteArray& uniforms = *state.uniformData();
        if (state.isMatrixDirty())
            std::memcpy(uniforms.data(), state.combinedMatrix().constData(), 16 * sizeof(float));
        if (state.isOpacityDirty()) {
            const float opacity = state.opacity();
            std::memcpy(uniforms.data() + 16 * sizeof(float), &opacity, sizeof(float));
        }
        return state.isMatrixDirty() || state.isOpacityDirty();
    }

    void updateSampledImage(RenderState& state, int, QSGTexture** texture, QSGMaterial* material,
                            QSGMaterial*) override
    {
        QSGTexture& atlas = *static_cast<SpriteMaterial*>(material)->texture;
        // Queues any pending upload of the picture before the draw that samples it.
        atlas.commitTextureOperations(state.rhi(), state.resourceUpdateBatch());
        *texture = &atlas;
    }
};

QSGMaterialShader* SpriteMaterial::createShader(QSGRendererInterface::RenderMode) const
{
    return new SpriteShader;
}

// A mesh of two triangles a sprite. It keeps the room of the most crowded frame, and folds what is spare to
// nothing, so that frames allocate nothing.
class SpriteMesh : public QSGGeometryNode, public SpriteBatch {
public:
    explicit SpriteMesh(QQuickWindow& window) : window(window)
    {
        auto geometry = std::make_unique<QSGGeometry>(VertexLayout(), 0, 0, QSGGeometry::UnsignedShortType);
        geometry->setDrawingMode(QSGGeometry::DrawTriangles);
        // The vertices are written anew for each frame.
        geometry->setVertexDataPattern(QSGGeometry::StreamPattern);
        setGeometry(geometry.release());
        setMaterial(new SpriteMaterial);
        // The node now deletes both, and the material takes its texture with it.
        setFlags(OwnsGeometry | OwnsMaterial);
    }

    void Show(const std::vector<SpriteQuad>& sprites, const SpriteAtlas& atlas, bool atlasChanged,
              const QRectF&) override
    {
        auto& material = *static_cast<SpriteMaterial*>(this->material());
        // Any new piece means uploading the whole picture again. The atlas must hold at least one
        // piece by now, as Picture(0) is read here and below.
        if (atlasChanged || !material.texture) {
            material.texture.reset(window.createTextureFromImage(atlas.Picture(0)));
            material.texture->setFiltering(QSGTexture::Linear);
            markDirty(DirtyMaterial);
        }
        // Sprites past 16384 are left out, and those are the last in the list.
        const int count = std::min(static_cast<int>(sprites.size()), MAX_QUADS);
        // Has to come before the vertex pointer is taken, since allocating replaces the buffer.
        if (count > room)
            MakeRoom(count);

        auto* vertex = static_cast<Vertex*>(geometry()->vertexData());
        // Texture coordinates are shares of the picture's present size, so they are worked out
        // each time: x = 512 is 0.5 in a width of 1024, but 0.25 once it has grown to 2048.
        const float width = static_cast<float>(atlas.Picture(0).width());
        const float height = static_cast<float>(atlas.Picture(0).height());
        for (int index = 0; index < count; ++index) {
            const SpriteQuad& sprite = sprites[static_cast<std::size_t>(index)];
            const QRectF& local = sprite.rectangle;
            const QRect& source = sprite.source;
            const float left = static_cast<float>(source.x()) / width;
            const float top = static_cast<float>(source.y()) / height;
            // QRect::right() would be one pixel short, hence the sum.
            const float right = static_cast<float>(source.x() + source.width()) / width;
            const float bottom = static_cast<float>(source.y() + source.height()) / height;
            // Turns a corner about the sprite's own origin, then moves it to its position. Each
            // call steps on by one vertex, so the order of the four calls below is the one that
            // the indices in MakeRoom count on.
            const auto corner = [&](qreal x, qreal y, float u, float v) {
                const auto fx = static_cast<float>(x);
                const auto fy = static_cast<float>(y);
                *vertex++ = {sprite.position.x + sprite.cos * fx - sprite.sin * fy,
                             sprite.position.y + sprite.sin * fx + sprite.cos * fy, u, v, sprite.opacity};
            };
            corner(local.left(), local.top(), left, top);
            corner(local.right(), local.top(), right, top);
            corner(local.left(), local.bottom(), left, bottom);
            corner(local.right(), local.bottom(), right, bottom);
        }
        // Only what the last frame drew beyond this one needs folding; the rest is zero already.
        // Going from 500 sprites to 300 clears 800 vertices.
        if (count < drawn)
            std::fill(vertex, vertex + 4 * (drawn - count), Vertex{});
        drawn = count;
        geometry()->markVertexDataDirty();
        markDirty(DirtyGeometry);
    }

private:
    void MakeRoom(int count)
    {
        // Doubling makes new allocations rare while a battle fills up: with room for 100, a frame
        // of 110 makes room for 200.
        room = std::min(std::max(count, room * 2), MAX_QUADS);
        QSGGeometry& mesh = *geometry();
        mesh.allocate(4 * room, 6 * room);
        // Fresh memory has no set content, and the indices cover all the room, so every spare quad
        // must be folded at once.
        std::fill_n(static_cast<Vertex*>(mesh.vertexData()), 4 * room, Vertex{});
        quint16* index = mesh.indexDataAsUShort();
        for (int quad = 0; quad < room; ++quad) {
            // With the most quads the last index is 4 * 16383 + 3 = 65535, just what sixteen bits
            // hold.
            const auto first = static_cast<quint16>(4 * quad);
            // Two triangles that share the diagonal from top right to bottom left.
            for (const int corner : {0, 1, 2, 2, 1, 3})
                *index++ = static_cast<quint16>(first + corner);
        }
        mesh.markIndexDataDirty();
        drawn = room;
    }

    QQuickWindow& window;
    int room = 0;
    int drawn = 0;
};

// For the software renderer, which calls it with its painter.
class SpritePainting : public QSGRenderNode, public SpriteBatch {
public:
    explicit SpritePainting(QQuickWindow& window) : window(window) {}

    void Show(const std::vector<SpriteQuad>& newSprites, const SpriteAtlas& newAtlas, bool,
              const QRectF& view) override
    {
        // Only pointers are kept, so the list and the atlas must outlive every render until the
        // next Show.
        sprites = &newSprites;
        atlas = &newAtlas;
        bounds = view;
        markDirty(DirtyMaterial);
    }

    void render(const RenderState* state) override
    {
        auto* painter = static_cast<QPainter*>(
            window.rendererInterface()->getResource(&window, QSGRendererInterface::PainterResource));
        // Nothing can be drawn before the first Show.
        if (!painter || !sprites)
            return;
        // Set before the sprites' transforms, because QPainter reads a clip in the coordinates
        // that hold at that moment.
        if (const QRegion* clip = state->clipRegion(); clip && !clip->isEmpty())
            painter->setClipRegion(*clip, Qt::ReplaceClip);
        painter->setRenderHint(QPainter::SmoothPixmapTransform);
        // As Qt's own picture nodes draw: smoothed pixels, and edges that the sprites' clear margins soften.
        painter->setRenderHint(QPainter::Antialiasing, false);
        const QTransform base = matrix()->toTransform();
        const qreal opacity = inheritedOpacity();
        for (const SpriteQuad& sprite : *sprites) {
            // The sprite's own turn and shift apply first, then the node's matrix. This gives the
            // same corners as SpriteMesh.
            painter->setTransform(QTransform(sprite.cos, sprite.sin, -sprite.sin, sprite.cos,
                                             sprite.position.x, sprite.position.y) *
                                  base);
            // A render node has to apply the opacity of its parents itself.
            painter->setOpacity(opacity * sprite.opacity);
            painter->drawImage(sprite.rectangle, atlas->Picture(sprite.picture), sprite.source);
        }
    }

    StateFlags changedStates() const override { return {}; }
    // Promises that render stays within rect(), which is the view given to the last Show.
    RenderingFlags flags() const override { return BoundedRectRendering; }
    QRectF rect() const override { return bounds; }

private:
    QQuickWindow& window;
    const std::vector<SpriteQuad>* sprites = nullptr;
    const SpriteAtlas* atlas = nullptr;
    QRectF bounds;
};

} // namespace

bool SpriteBatch::Packs(QQuickWindow& window)
{
    // Every interface but the software renderer takes the mesh.
    return window.rendererInterface()->graphicsApi() != QSGRendererInterface::Software;
}

// The parent node owns the new one and deletes it, so the reference lasts only as long as the
// parent keeps it.
SpriteBatch& SpriteBatch::AddTo(QSGNode& parent, QQuickWindow& window)
{
    if (!Packs(window)) {
        auto* painting = new SpritePainting(window);
        parent.appendChildNode(painting);
        return *painting;
    }
    auto* mesh = new SpriteMesh(window);
    parent.appendChildNode(mesh);
    return *mesh;
}

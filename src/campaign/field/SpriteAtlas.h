#pragma once

#include "campaign/field/SpriteArt.h"

// The pictures of a battle's sprites, letters and colours. Packed, they are cut from one picture, so that a
// graphics card draws a frame in one go with one texture: pieces are laid in rows, and the picture grows when
// they no longer fit. Unpacked, each keeps a picture of its own, which a painter draws quicker than a part of
// a large one.
class SpriteAtlas {
public:
    struct Piece {
        // Where it lies in its picture. Empty for a picture that could not be made.
        QRect pixels;
        std::uint32_t picture = 0;
        QRectF bounds{0, 0, 1, 1};
        float advance = 0;
    };

    explicit SpriteAtlas(bool packed) : packed(packed) {}

    Piece Add(const SpriteArt::Image& image);
    bool Packed() const { return packed; }
    const QImage& Picture(std::uint32_t index) const { return pictures[index]; }
    // Whether pieces have come since the last call.
    bool TakeChange() { return std::exchange(changed, false); }

private:
    QRect Reserve(QSize size);
    void Grow(QSize size);

    bool packed;
    // When packed, only one.
    std::vector<QImage> pictures;
    QPoint next;
    int rowHeight = 0;
    bool changed = false;
};

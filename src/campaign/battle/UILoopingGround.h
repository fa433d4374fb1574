#pragma once

#include "campaign/data/LevelTemplate.h"

#include <deque>
#include <span>

class Chance;

struct GroundTile {
    struct Decoration {
        const Sprite* prefab;
        // From the tile's top left corner.
        Vec2 position;
    };

    static constexpr float HEIGHT = 360;

    float top = 0;
    std::vector<Decoration> sideObjects;
    std::vector<Decoration> centerObjects;
};

// The endless ground: a column of tiles that slides down. One that has left goes back on top, freshly
// decorated.
class UILoopingGround {
public:
    // Each tile gets at least one decoration of either kind, and fewer than these.
    static constexpr int SIDE_OBJECTS_PER_SCREEN = 5;
    static constexpr int CENTER_OBJECTS_PER_SCREEN = 5;

    UILoopingGround(const GroundTemplate& prefab, Chance& chance);

    const GroundTemplate& Prefab() const { return prefab; }
    float Speed() const { return prefab.speed; }
    // How far it has slid so far.
    double Distance() const { return distance; }
    // From the lowest up. Empty until it has been laid out.
    const std::deque<GroundTile>& Tiles() const { return tilesQueue; }

    // Makes the tiles, once. Most levels of a run are never opened, so this waits for the first battle.
    void LayOut();
    void Update(float frameTime);

    // The ground stands still while this is off.
    bool enabled = true;

private:
    void GenerateObjects(GroundTile& tile);
    std::vector<GroundTile::Decoration>
    Decorate(std::span<const FieldBox> strips, std::span<const Sprite> prefabs, int limit, const char* kind);

    const GroundTemplate& prefab;
    Chance& chance;
    std::deque<GroundTile> tilesQueue;
    double distance = 0;
};

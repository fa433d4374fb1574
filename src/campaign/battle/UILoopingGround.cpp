/*
 * Keeps a column of five decorated tiles sliding down the field. The first call of LayOut fills
 * the queue; Update then moves the tiles by one common step and swaps a tile that has gone below
 * the view for a new one on top, through LayOut again. Decorations are placed by random tries
 * inside fixed strips, with the randomness taken from the Chance passed in.
 */
#include "campaign/battle/UILoopingGround.h"

#include "campaign/battle/Field.h"
#include "engine/chance/Chance.h"
#include "engine/log/Log.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

namespace {

constexpr int TILES = 5;
// A tile whose top is below this is out of sight even in a tall window.
constexpr float MAX_Y = Field::SIZE.y + 180;
constexpr int PLACEMENT_TRIES = 100;
// Where a strip is crowded, the later tries let the rims of decorations overlap, down to this share of their
// size.
constexpr float LEAST_FOOTPRINT = 0.4f;

// The side strips reach beyond the field, so that trees can stand half in view and clear of the enemies' way.
constexpr float SIDE_STRIP_WIDTH = 140;
// The left strip, 140 wide around 22, reaches from -48 to 92. The centre strip starts at that same
// 92, so side and centre decorations need no check against each other.
constexpr float SIDE_STRIP_CENTER = 22;
constexpr float MIDDLE = GroundTile::HEIGHT / 2;
constexpr std::array SIDE_STRIPS{
    FieldBox{{SIDE_STRIP_CENTER, MIDDLE}, {SIDE_STRIP_WIDTH, GroundTile::HEIGHT}},
    FieldBox{{Field::SIZE.x - SIDE_STRIP_CENTER, MIDDLE}, {SIDE_STRIP_WIDTH, GroundTile::HEIGHT}}};
constexpr std::array CENTER_STRIP{
    FieldBox{{Field::SIZE.x / 2, MIDDLE},
             {Field::SIZE.x - 2 * SIDE_STRIP_CENTER - SIDE_STRIP_WIDTH, GroundTile::HEIGHT}}};

std::optional<Vec2> FindFreePosition(const FieldBox& strip, Vec2 size,
                                     std::span<const GroundTile::Decoration> placed, Chance& chance)
{
    // Half of what the strip has to spare, which keeps a decoration that fits the strip wholly
    // inside it. One 40 wide in a side strip can have its centre up to 50 to either side.
    const Vec2 room = (strip.size - size) * 0.5f;
    for (int tries = 0; tries < PLACEMENT_TRIES; ++tries) {
        const Vec2 position =
            strip.center + Vec2{chance.Range(-room.x, room.x), chance.Range(-room.y, room.y)};
        // The first try uses 1, the 51st 0.7 and the last about 0.41. Both rectangles are scaled,
        // so two decorations can come closer from either side.
        const float footprint = std::lerp(1.f, LEAST_FOOTPRINT, static_cast<float>(tries) / PLACEMENT_TRIES);
        const auto isInTheWay = [&](const GroundTile::Decoration& other) {
            return FieldBox{position, size * footprint}.Overlaps(
                {other.position, other.prefab->size * footprint});
        };
        if (std::ranges::none_of(placed, isInTheWay))
            return position;
    }
    return std::nullopt;
}

} // namespace

UILoopingGround::UILoopingGround(const GroundTemplate& prefab, Chance& chance)
    : prefab(prefab), chance(chance)
{
}

void UILoopingGround::LayOut()
{
    while (tilesQueue.size() < TILES) {
        // The back of the queue is the highest tile, and a new one goes directly on it. The very
        // first stands on MAX_Y.
        const float bottom = tilesQueue.empty() ? MAX_Y : tilesQueue.back().top;
        GenerateObjects(tilesQueue.emplace_back(GroundTile{bottom - GroundTile::HEIGHT}));
    }
}

void UILoopingGround::Update(float frameTime)
{
    if (!enabled || tilesQueue.empty())
        return;
    // The swap comes before the move, so the new tile is placed against the old top one and both
    // then take the same step, leaving no gap.
    if (tilesQueue.front().top > MAX_Y) {
        tilesQueue.pop_front();
        LayOut();
    }
    const float step = Speed() * frameTime;
    distance += step;
    for (GroundTile& tile : tilesQueue)
        tile.top += step;
}

void UILoopingGround::GenerateObjects(GroundTile& tile)
{
    tile.sideObjects = Decorate(SIDE_STRIPS, prefab.sideObjectPrefabs, SIDE_OBJECTS_PER_SCREEN, "side");
    tile.centerObjects =
        Decorate(CENTER_STRIP, prefab.centerObjectPrefabs, CENTER_OBJECTS_PER_SCREEN, "center");
}

std::vector<GroundTile::Decoration> UILoopingGround::Decorate(std::span<const FieldBox> strips,
                                                              std::span<const Sprite> prefabs, int limit,
                                                              const char* kind)
{
    std::vector<GroundTile::Decoration> placed;
    // Without prefabs the count is 0, which also keeps Below from being asked for an index into an
    // empty list.
    for (int left = prefabs.empty() ? 0 : chance.Range(1, limit); left > 0; --left) {
        const FieldBox& strip = strips[chance.Below(strips.size())];
        const Sprite& decoration = prefabs[chance.Below(prefabs.size())];
        // A decoration without room is logged and left out. A placed one points into the
        // template's list, which has to outlive the tile.
        if (const auto position = FindFreePosition(strip, decoration.size, placed, chance))
            placed.push_back({&decoration, *position});
        else
            Log::Warning(fmt::format("Failed To find position for {} object.", kind));
    }
    return placed;
}

/*
 * Works out once, for a given vehicle and grid, which floor cells each part covers and where the
 * inner parts need jacks, then answers from that as the parts grow. A cell counts as built once
 * its part's growthEdge has reached the cell's depth. The trestles take their size from a box
 * around the low inner parts and stand until the last part is finished, while each jack waits for
 * the growth above it.
 */
#include "workshop/environment/Scaffold.h"

#include "engine/work/StartAside.h"
#include "workshop/environment/Props.h"

#include <cmath>
#include <future>

namespace {

// The parts up to this number are built before there is a hull to hold them.
constexpr int LAST_INNER_PART = 12;
constexpr float LOWEST_BELLY = 0.28f;

// Spreads jacks under the lowest points of a part, beginning where it begins to grow.
std::vector<Footprint::Cell> ChooseJacks(const VehicleMaterial& part, std::vector<Footprint::Cell> cells)
{
    const float spacing = std::max(0.7f, part.Bounds().Size().length() / 3);
    // Height weighs double: a cell of depth 1 at height 0.5 scores 2 and comes after one of depth
    // 1.5 at height 0.1, which scores 1.7.
    const auto lateness = [](const Footprint::Cell& cell) { return cell.depth + 2 * cell.lowest.y(); };
    std::ranges::sort(cells, {}, lateness);

    std::vector<Footprint::Cell> jacks;
    for (Footprint::Cell cell : cells) {
        const auto isNear = [&](const Footprint::Cell& jack) {
            return ((jack.lowest - cell.lowest) * QVector3D(1, 0, 1)).length() < spacing;
        };
        // The jack waits for the very point that it will touch, so that point's depth replaces the
        // cell's.
        cell.depth = part.Growth().DepthOf(cell.lowest);
        if (std::ranges::none_of(jacks, isNear))
            jacks.push_back(cell);
    }
    return jacks;
}

} // namespace

Scaffold::Scaffold(const VehicleMaterialController& vehicle, const FloorGrid& grid)
    : belly(vehicle.Materials().at(0)->Bounds())
{
    // Each part's footprint stands alone, and together they are long to work out.
    std::vector<std::future<Footprint>> footprints;
    // All are started before the first is waited for, so they can run side by side. The results
    // are then taken in the order of Materials().
    for (const VehicleMaterial* material : vehicle.Materials())
        footprints.push_back(
            StartAside([material, grid] { return Footprint(material->Shape(), grid, material->Growth()); }));
    for (std::size_t at = 0; at < footprints.size(); ++at) {
        const VehicleMaterial* material = vehicle.Materials()[at];
        Part& part = parts.emplace_back(Part{material, footprints[at].get()});
        // Outer parts keep their footprint, which BuiltCells needs, but get no jacks and do not
        // stretch the belly.
        if (material->Id > LAST_INNER_PART)
            continue;
        part.jacks = ChooseJacks(*material, part.footprint.cells);
        if (material->Bounds().min.y() < 0.8f)
            belly = belly.United(material->Bounds());
    }
    belly.min.setY(std::max(belly.min.y(), LOWEST_BELLY));
}

std::vector<Footprint::Cell> Scaffold::BuiltCells() const
{
    std::vector<Footprint::Cell> built;
    for (const Part& part : parts)
        std::ranges::copy_if(
            part.footprint.cells, std::back_inserter(built),
            [&](const Footprint::Cell& cell) { return cell.depth <= part.material->growthEdge; });
    return built;
}

void Scaffold::AddSupports(PropBuilder& build) const
{
    if (std::ranges::all_of(parts, [](const Part& part) { return part.material->BuildProgress >= 1; }))
        return;
    AddTrestles(build);

    std::vector<float> headroom(FloorGrid::SIDE * FloorGrid::SIDE, std::numeric_limits<float>::max());
    for (const Footprint::Cell& cell : BuiltCells())
        headroom[cell.index] = std::min(headroom[cell.index], cell.lowest.y());
    for (const Part& part : parts)
        for (const auto& [index, top, depth] : part.jacks) {
            // Equality lets a jack stand under its own part's lowest point. A jack of 0.6 goes as
            // soon as another part is built down to 0.4 over the same cell.
            const bool isLowestThere = top.y() <= headroom[index];
            if (depth <= part.material->growthEdge && isLowestThere && top.y() > 0.1f) {
                build.MoveTo({top.x(), 0, top.z()});
                Props::Jack(build, top.y());
            }
        }
}

void Scaffold::AddTrestles(PropBuilder& build) const
{
    constexpr float RAIL = 0.07f;
    constexpr QRgb TIMBER = 0x94703f;
    const float width = belly.Size().x() * 0.72f, length = belly.Size().z() * 0.8f;
    // Leaves room for the rails on top: a belly at 0.5 gives trestles of 0.43.
    const float height = belly.min.y() - RAIL;
    for (const float along : {-0.42f, 0.f, 0.42f}) {
        build.MoveTo({0, 0, belly.Center().z() + along * length});
        Props::Trestle(build, width, height);
    }
    build.MoveTo({0, height, belly.Center().z()});
    for (const float across : {-0.3f, 0.3f})
        build.Block({across * width, 0, 0}, {0.16f, RAIL, length}, TIMBER);
}

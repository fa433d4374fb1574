#include "workshop/environment/Yard.h"

#include "engine/work/StartAside.h"
#include "vehicles/loading/VehicleDownloader.h"
#include "vehicles/look/ProgressController.h"
#include "workshop/environment/YardLayout.h"

#include <future>

namespace {

constexpr std::size_t PROPS_PIECES = 8;

} // namespace

void Yard::OnCreate()
{
    Listen(VehicleDownloader::Instance()->OnVehicleShown, &Yard::LayOut);
}

void Yard::LayOut()
{
    vehicle = ProgressController::Vehicle();
    const Box& bounds = vehicle->Bounds();
    const YardLayout layout(bounds);
    // The nose is nearer in the first view, and so needs more room than the tail.
    viewOrigin = QVector3D(0, bounds.Size().y() * 0.35f, bounds.Center().z() * 0.8f + 0.3f);
    viewDistance = layout.viewDistance;
    circleRadius = layout.circleRadius;
    extent = layout.extent;
    signs = layout.Signs();
    signScale = layout.signScale;

    const FloorGrid grid{layout.extent};
    PropBuilder build;
    layout.AddProps(build);
    // The props' shadow is long to work out, and beside the scaffold's, in pieces: it takes only the lowest
    // point over each cell, whichever piece finds it.
    const auto props = std::make_shared<const VehicleAsset::Part>(build.Mesh());
    const std::size_t triangles = props->indices.size() / 3;
    std::vector<std::future<Footprint>> pieces;
    for (std::size_t piece = 0; piece < PROPS_PIECES; ++piece)
        pieces.push_back(StartAside([props, grid, piece, triangles] {
            return Footprint(*props, grid, {}, triangles * piece / PROPS_PIECES,
                             triangles * (piece + 1) / PROPS_PIECES);
        }));
    layout.AddSurroundings(build);
    scenery.Show(build.Mesh());
    isLaidOut = true;

    scaffold.emplace(*vehicle, grid);
    Footprint propsFootprint = pieces.front().get();
    for (auto piece = std::next(pieces.begin()); piece != pieces.end(); ++piece)
        std::ranges::move(piece->get().cells, std::back_inserter(propsFootprint.cells));
    shade.ShadeProps(propsFootprint);
    hasVehicleGrown = true;
    for (const VehicleMaterial* part : vehicle->Materials())
        connect(part, &VehicleMaterial::BuildProgressChanged, this, [this] { hasVehicleGrown = true; });
}

void Yard::OnFrame()
{
    if (!vehicle || !std::exchange(hasVehicleGrown, false))
        return;
    shade.ShadeVehicle(scaffold->BuiltCells());
    PropBuilder build;
    scaffold->AddSupports(build);
    supports.Show(build.Mesh());
}

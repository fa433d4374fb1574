#include "workshop/environment/Yard.h"

#include "vehicles/loading/VehicleDownloader.h"
#include "vehicles/look/ProgressController.h"
#include "workshop/environment/YardLayout.h"

#include <future>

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
    // The props' shadow is worked out beside the scaffold's, both being long.
    std::future<Footprint> props =
        std::async(std::launch::async, [mesh = build.Mesh(), grid] { return Footprint(mesh, grid); });
    layout.AddSurroundings(build);
    scenery.Show(build.Mesh());
    isLaidOut = true;

    scaffold.emplace(*vehicle, grid);
    shade.ShadeProps(props.get());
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

/*
 * Copies the shown vehicle's name and progress into the scene's state, and keeps the last values
 * while there is no vehicle.
 */
#include "workshop/environment/GroundGraphics.h"

#include "vehicles/look/ProgressController.h"

#include <fmt/format.h>

void GroundGraphics::OnFrame()
{
    const VehicleMaterialController* vehicle = ProgressController::Vehicle();
    if (!vehicle)
        return;
    if (const std::string& name = vehicle->Model()->GameDesign.Name; shownName.Changed(name))
        nameText = name;
    fillAmount = ProgressController::Progress();
    // The cast rounds down, so 0.999 still reads 99%.
    if (const int percent = static_cast<int>(fillAmount * 100); shownPercent.Changed(percent))
        progressText = fmt::format("{}%", percent);
}

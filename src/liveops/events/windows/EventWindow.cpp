/*
 * Takes over the texts, picture and length of the event once EventManager reports it ready, and
 * counts down the time left. UpdateTimeLeft reads eventData, so Init must come before it.
 */
#include "liveops/events/windows/EventWindow.h"

#include "core/numbers/MathUtils.h"
#include "liveops/events/EventManager.h"
#include "vehicles/models/VehicleModelsManager.h"
#include "workshop/save/SaveData.h"
#include "workshop/save/SavedState.h"

namespace {

constexpr std::size_t REQUIRED_PART_INDEX = 9;

// A vehicle asked about here needs at least ten parts, or at() throws.
bool IsRequiredPartBegun(const VehicleModel& vehicle)
{
    return vehicle.Parts.at(REQUIRED_PART_INDEX).Stage() > 0;
}

} // namespace

void EventWindow::OnCreate()
{
    // Init is virtual, so the listener reaches the override of the derived window.
    Listen(EventManager::Instance()->OnEventReady, &EventWindow::Init);
}

void EventWindow::Init(EventData* data)
{
    eventData = data;
    titleText = data->Title;
    headerImage = data->Graphics.HeaderOverlay;
    duration = TotalSeconds(data->EndTime - data->StartTime);
    UpdateTimeLeft();
}

bool EventWindow::IsPlayerReady()
{
    return SaveData::Instance()->IsLoaded() && SavedState::Instance()->IsTutorialFinished() &&
           std::ranges::any_of(VehicleModelsManager::Instance()->VehicleModels(), IsRequiredPartBegun);
}

void EventWindow::UpdateTimeLeft()
{
    // Rounds down to whole seconds and stops at zero: 90.7 seconds left show as 90, and an event
    // that is over shows 0.
    const auto left = std::max(std::chrono::floor<std::chrono::seconds>(eventData->EndTime - Now()), 0s);
    // Callers come here each frame, so the text is formatted only when the second changes.
    if (!shownTimeLeft.Changed(left))
        return;
    timeLeftText = MathUtils::FormatTime(left);
    timeLeft = TotalSeconds(left);
}

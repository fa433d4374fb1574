// A player's saved progress in an event, as the device's file or the cloud may give it.

#include "FuzzTarget.h"
#include "liveops/events/data/EventState.h"
#include "services/cloud/CloudJson.h"

using FuzzTarget::TryRead;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const auto json = TryRead([&] { return CloudJson::Parse(FuzzTarget::Text(data, size)); });
    if (!json)
        return 0;
    const auto state = TryRead([&] { return EventState::FromJson(*json); });
    if (!state)
        return 0;
    // What the game saves of a state that it has read must be read back the same.
    FuzzTarget::ExpectReadsBack(*state, "a saved state reads back");
    return 0;
}

// The campaign's downloaded assets: its root object and its level containers.

#include "FuzzTarget.h"
#include "campaign/data/CampaignData.h"

using FuzzTarget::TryRead;

// The first byte's parity picks the reader: '@' gives 0 and reads a campaign root, 'A' gives 1 and
// reads a level container.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzTarget::QuietLog();
    const FuzzTarget::Choice input(FuzzTarget::Text(data, size));
    if (input.which % 2 == 0) {
        if (auto campaign = TryRead([&] { return CampaignData::Parse(input.rest); })) {
            for (int id = 1; id <= std::ssize(campaign->levels); ++id)
                campaign->FindLevel(id);
        }
        return 0;
    }
    const auto container = TryRead([&] { return LevelsContainer::Parse(input.rest); });
    if (!container)
        return 0;
    // Ids count from one above startingId: with a startingId of 20, index 0 must be found as 21.
    // Comparing addresses rules out an equal level elsewhere.
    for (int index = 0; index < std::ssize(container->levels); ++index)
        FuzzTarget::Expect(container->GetLevel(container->startingId + index + 1) ==
                               &container->levels[index],
                           "each level is found by its id");
    CampaignData campaign;
    for (int id = 1; id <= 100; ++id)
        campaign.levels.push_back({id, "Levels1"});
    // The container may still be refused here, so the result is ignored; memory and length errors
    // end the run.
    FuzzTarget::Accepts([&] { campaign.AddContainer("Levels1", *container); });
    return 0;
}

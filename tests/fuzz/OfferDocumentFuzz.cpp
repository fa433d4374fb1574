// The cloud's offer data and a player's offer history.

#include "FuzzTarget.h"
#include "liveops/offers/OfferModels.h"

using FuzzTarget::TryRead;

namespace {

// Two offers, one of them twice, for the history to find.
constexpr std::string_view OFFERS = R"({"version": 1, "settings": {"offer_time": 48, "cooldown_time": 24},
    "offer_items": [{"uid": "supply_drop", "price_id": 0, "crystals": 40, "cash": 7200},
                    {"uid": "war_chest", "price_id": 1, "coins": 14400, "spins": 3},
                    {"uid": "supply_drop", "price_id": 1, "crystals": 10}]})";

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const auto input = FuzzTarget::ReadJsonChoice(data, size);
    if (!input)
        return 0;
    const CloudJson::Json& json = input->json;
    if (input->which % 2 == 0) {
        if (const auto offers = TryRead([&] { return OfferDataContainerModel::FromJson(json); }))
            offers->ToData();
        return 0;
    }
    const auto history = TryRead([&] { return UserOfferHistoryModel::FromJson(json); });
    if (!history)
        return 0;
    static const OfferList offers =
        OfferDataContainerModel::FromJson(CloudJson::Parse(OFFERS)).ToData().Offers;
    UserOfferHistory kept = history->ToData(offers);
    kept.Latest();
    // The game uploads the history that it has read.
    FuzzTarget::ExpectReadsBack(UserOfferHistoryModel::FromData(kept), "an uploaded history reads back");
    return 0;
}

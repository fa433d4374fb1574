// The cloud's event documents (dates, data, tokens) as the database or a device cache may give them.

#include "FuzzTarget.h"
#include "liveops/events/data/EventDocuments.h"
#include "services/cloud/CloudJson.h"

using FuzzTarget::Expect;
using FuzzTarget::TryRead;

namespace {

// A cache holds what ToJson wrote, and must give the same document back.
template <class Model>
void CheckCache(const Model& model)
{
    const CloudJson::Json written = model.ToJson();
    const auto again = TryRead([&] { return Model::FromJson(CloudJson::Parse(CloudJson::Dump(written))); });
    Expect(again && FuzzTarget::SameValues(again->ToJson(), written), "a cached document reads back");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzTarget::QuietLog();
    const FuzzTarget::Choice input(FuzzTarget::Text(data, size));
    const auto json = TryRead([&] { return CloudJson::Parse(input.rest); });
    if (!json)
        return 0;
    switch (input.which % 3) {
    case 0:
        if (const auto dates = TryRead([&] { return EventDates::FromJson(*json); })) {
            CheckCache(*dates);
            for (const auto& [id, date] : dates->entries)
                date.IsCurrent(FromTicks(Ticks(UNIX_EPOCH)));
        }
        break;
    case 1:
        if (auto event = TryRead([&] { return EventDataModel::FromJson(*json); })) {
            event->Id = "winter";
            CheckCache(*event);
            if (FuzzTarget::Accepts([&] { event->RequirePlayable({"Cash", "Coins"}); }))
                event->ToData({UNIX_EPOCH, UNIX_EPOCH + 24h});
        }
        break;
    default: TryRead([&] { return EventTokenModel::FromJson(*json); });
    }
    return 0;
}

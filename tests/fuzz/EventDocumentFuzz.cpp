// The cloud's event documents (dates, data, tokens) as the database or a device cache may give them.

#include "FuzzTarget.h"
#include "liveops/events/data/EventDocuments.h"
#include "services/cloud/CloudJson.h"

using FuzzTarget::ExpectReadsBack;
using FuzzTarget::TryRead;

// The first byte modulo 3 picks the document: '@' the dates, 'A' an event, 'B' a token.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const auto input = FuzzTarget::ReadJsonChoice(data, size);
    if (!input)
        return 0;
    const CloudJson::Json& json = input->json;
    switch (input->which % 3) {
    case 0:
        if (const auto dates = TryRead([&] { return EventDates::FromJson(json); })) {
            ExpectReadsBack(*dates, "cached dates read back");
            // The answer is not needed. The call stands outside TryRead, so an exception from it
            // ends the run instead of counting as a refusal.
            for (const auto& [id, date] : dates->entries)
                date.IsCurrent(FromTicks(Ticks(UNIX_EPOCH)));
        }
        break;
    case 1:
        if (auto event = TryRead([&] { return EventDataModel::FromJson(json); })) {
            event->Id = "winter";
            ExpectReadsBack(*event, "a cached event reads back");
            // ToData runs only on an event that RequirePlayable lets through, and outside Accepts:
            // once an event passes as playable, its conversion may not throw.
            if (FuzzTarget::Accepts([&] { event->RequirePlayable({"Cash", "Coins"}); }))
                event->ToData({UNIX_EPOCH, UNIX_EPOCH + 24h});
        }
        break;
    default: TryRead([&] { return EventTokenModel::FromJson(json); });
    }
    return 0;
}

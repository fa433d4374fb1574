/*
 * Connects the game's outgoing events to two journal files, with the disk work posted to the
 * engine's worker.
 */
#include "services/analytics/AnalyticsSenders.h"

#include "engine/Engine.h"
#include "services/analytics/AnalyticsJournal.h"

namespace {

OutgoingEvents::Sender ToJournal(std::string_view fileName)
{
    return [journal =
                AnalyticsJournal(Engine::Get().dataFolder->Path() / fileName)](const OutgoingEvent& event) {
        Engine& engine = Engine::Get();
        // The time is read now, not when the worker gets to the task, and the task holds its own
        // copies of the journal and the event.
        engine.worker.Post([journal, event, time = engine.clock.UtcNow()] { journal.Write(event, time); });
    };
}

} // namespace

void FirebaseAnalyticsManager::InitAnalytics()
{
    const OutgoingEvents::Sender send = ToJournal("analytics.jsonl");
    OutgoingEvents::ForwardPlay(lifetime, send);
    // Shares the sender above, so revenue and play events land in the same file.
    OutgoingEvents::ForwardRevenue(lifetime, send);
}

void AppsFlyerObject::InitAnalytics()
{
    OutgoingEvents::ForwardPlay(lifetime, ToJournal("attribution.jsonl"));
}

/*
 * Keeps one outage per kind: Failed opens it and counts on, Succeeded reports the total and erases
 * it, so that the next failure is a first again. No timer runs here, so a due summary waits for
 * the next failure.
 */
#include "engine/log/FailureLog.h"

#include "engine/log/Log.h"

#include <fmt/format.h>

namespace {

std::string Times(long count)
{
    if (count == 1)
        return "once";
    std::string digits = std::to_string(count);
    // Commas go in from the right, so that the positions still to come do not shift: 1234567 gets
    // one at 4, then at 1.
    for (auto position = static_cast<std::ptrdiff_t>(digits.size()) - 3; position > 0; position -= 3)
        digits.insert(static_cast<std::size_t>(position), ",");
    return digits + " times";
}

std::string Span(TimeSpan span)
{
    using namespace std::chrono;
    const auto minutes = duration_cast<std::chrono::minutes>(span).count();
    if (minutes < 1)
        return fmt::format("{} s", duration_cast<seconds>(span).count());
    if (minutes < 60)
        return fmt::format("{} min", minutes);
    return minutes % 60 == 0 ? fmt::format("{} h", minutes / 60)
                             : fmt::format("{} h {} min", minutes / 60, minutes % 60);
}

} // namespace

void FailureLog::Failed(const std::string& kind, std::string_view reason, DateTime now)
{
    const auto [found, isFirst] = outages.try_emplace(kind, Outage{now, now + FIRST_SUMMARY, FIRST_SUMMARY});
    Outage& outage = found->second;
    ++outage.failures;
    if (isFirst) {
        Log::Error(fmt::format("{} {}", kind, Log::Outside(reason)));
    } else if (now >= outage.nextSummary) {
        Log::Error(fmt::format("{} It has failed {} in {}, and still does: {}", kind, Times(outage.failures),
                               Span(now - outage.began), Log::Outside(reason)));
        // From 5 minutes the silence grows to 10, 20, 40 and then 60, the cap.
        outage.silence = std::min(outage.silence * 2, LONGEST_SILENCE);
        // Counted from now, so that a late failure brings one summary, not several.
        outage.nextSummary = now + outage.silence;
    }
}

void FailureLog::Succeeded(const std::string& kind, DateTime now)
{
    const auto found = outages.find(kind);
    if (found == outages.end())
        return;
    Log::Info(fmt::format("{} It failed {} in {}; now it succeeds.", kind, Times(found->second.failures),
                          Span(now - found->second.began)));
    outages.erase(found);
}

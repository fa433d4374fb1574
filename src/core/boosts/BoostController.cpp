/*
 * Stores the runs of boosts and tells which of them count now. Methods that depend on the time
 * call FollowClock first, which reads the clock and shortens runs with too much time left, and
 * then compare against the time it returned. Starting a boost prolongs the stored run with the
 * same id instead of adding a second one.
 */
#include "core/boosts/BoostController.h"

#include <algorithm>
#include <iterator>

Decimal BoostController::CombinedBoost() const
{
    const DateTime now = FollowClock();
    // 1 is neutral: without active boosts nothing changes, while boosts of 2 and 3 give 6.
    Decimal combined = 1;
    for (const Boost& boost : startedBoosts) {
        if (boost.IsActive(now))
            combined *= boost.multiplier;
    }
    return combined;
}

const std::vector<Boost>& BoostController::StartedBoosts() const
{
    FollowClock();
    // Refers to the live list, so the reference should not be kept across SetBoost or RemoveBoost.
    return startedBoosts;
}

std::vector<Boost> BoostController::ActiveBoosts() const
{
    std::vector<Boost> active;
    std::ranges::copy_if(startedBoosts, std::back_inserter(active),
                         [now = FollowClock()](const Boost& boost) { return boost.IsActive(now); });
    return active;
}

std::optional<Boost> BoostController::TryGetBoost(BoostId id) const
{
    const DateTime now = FollowClock();
    const Boost* boost = Find(id);
    if (!boost || !boost->IsActive(now))
        return std::nullopt;
    return *boost;
}

Decimal BoostController::GetBoostMultiplier(BoostId id) const
{
    const Boost* boost = Find(id);
    return boost ? boost->multiplier : Decimal(0);
}

std::optional<Boost> BoostController::LatestEndingBoost() const
{
    std::optional<Boost> latest;
    // Starting from now leaves out expired runs. Of two runs with the same end, the first stored
    // wins.
    DateTime latestEnd = FollowClock();
    for (const Boost& boost : startedBoosts) {
        if (boost.expirationTime && *boost.expirationTime > latestEnd) {
            latest = boost;
            latestEnd = *boost.expirationTime;
        }
    }
    if (latest && !latest->duration)
        latest->duration = TimeSpan::min();
    return latest;
}

void BoostController::SetBoost(BoostId id, const Decimal& multiplier, std::optional<TimeSpan> duration,
                               std::optional<DateTime> expirationTime)
{
    const Boost boost{id, multiplier, duration, expirationTime};
    if (const auto stored = std::ranges::find(startedBoosts, id, &Boost::id); stored != startedBoosts.end())
        *stored = boost;
    else
        startedBoosts.push_back(boost);
}

void BoostController::StartOrExtendBoost(UserBoost& boost)
{
    const DateTime now = FollowClock();
    boost.OnStarted(now);

    DateTime start = now;
    TimeSpan oldTotal = TimeSpan::zero();
    // An empty expirationTime compares as less than any time, so a permanent boost does not count
    // as running here and the lines below always find an end.
    if (const Boost* running = Find(boost.Id); running && running->expirationTime >= now) {
        start = *running->expirationTime;
        oldTotal = running->duration.value_or(TimeSpan::zero());
    }

    // The total only grows when the time left would no longer fit into it.
    const DateTime end = std::min(start + boost.Duration, MAX_DATE_TIME);
    // A 60-minute boost with 20 minutes left now ends in 80, and its total grows from 60 to 80.
    // With a total of 120 and 30 left it ends in 90, and the total stays 120.
    SetBoost(boost.Id, boost.Multiplier, std::max(oldTotal, end - now), end);
}

void BoostController::RemoveBoost(BoostId id)
{
    std::erase_if(startedBoosts, [id](const Boost& boost) { return boost.id == id; });
}

// Moved back, the clock would leave a running boost more time than it ever had, and even more after each
// extension. A run without a length, as older saves hold, cannot be held to one.
DateTime BoostController::FollowClock() const
{
    const DateTime now = clock.UtcNow();
    for (Boost& boost : startedBoosts) {
        // A run of 60 minutes that ends at 13:00 would have 120 left if the clock went back to
        // 11:00, so its end moves to 12:00. An empty duration compares as less than zero and is
        // skipped, as is TimeSpan::min().
        if (boost.expirationTime && boost.duration > TimeSpan::zero() &&
            *boost.expirationTime - now > *boost.duration)
            boost.expirationTime = now + *boost.duration;
    }
    return now;
}

const Boost* BoostController::Find(BoostId id) const
{
    const auto found = std::ranges::find(startedBoosts, id, &Boost::id);
    return found == startedBoosts.end() ? nullptr : &*found;
}

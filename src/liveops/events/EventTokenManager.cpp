/*
 * Fetches the tokens named by the current event's prizes, with their icons, and keeps them by id.
 * FetchToken does the work for both the first round, which ends in OnInitialized, and the later
 * rounds of FetchUnansweredTokens. Both rounds count its onDone calls, so each path through it has
 * to call onDone once.
 */
#include "liveops/events/EventTokenManager.h"

#include "engine/Engine.h"
#include "engine/time/RetryPauses.h"
#include "liveops/events/EventDatabase.h"
#include "liveops/events/EventManager.h"

namespace {

// An outage of its own for each token.
std::string FetchFailed(int id)
{
    // The same text must go to Failed and Succeeded, as it ties a recovery to its outage.
    return fmt::format("Failed to fetch token data {}.", id);
}

std::vector<int> PrizeTokenIds(const EventData& event)
{
    std::vector<int> ids;
    for (const EventProgress& step : event.ProgressSteps) {
        const EventPrize& prize = step.Prize;
        // Prizes with tokens 5, 7 and 5 give {5, 7}, so a shared token is asked for once.
        if (prize.TokenCount > 0 && prize.TokenId != NO_TOKEN && std::ranges::count(ids, prize.TokenId) == 0)
            ids.push_back(prize.TokenId);
    }
    return ids;
}

} // namespace

void EventTokenManager::Init()
{
    FetchCurrentEventTokens([this] {
        OnInitialized.Raise();
        // A second Init while the routine is running must not start another one.
        if (!unanswered.empty() && !retry)
            retry = StartRoutine(FetchUnansweredTokens());
    });
}

Routine EventTokenManager::FetchUnansweredTokens()
{
    // The pauses live outside the loop's body, so they go on growing from round to round.
    for (RetryPauses pauses; !unanswered.empty();) {
        co_await Wait(static_cast<float>(pauses.Next().count()));
        const auto outstanding = std::make_shared<std::size_t>(unanswered.size());
        // Goes over a copy, since FetchToken's answer erases from and inserts into unanswered.
        for (const int id : std::vector(unanswered.begin(), unanswered.end()))
            FetchToken(id, [outstanding] { --*outstanding; });
        // Waits for the whole round, so that no id is asked for again while its last request is
        // open.
        co_await WaitUntil([outstanding] { return *outstanding == 0; });
    }
    retry.reset();
}

void EventTokenManager::FetchCurrentEventTokens(std::function<void()> callback)
{
    const EventData* event = EventManager::Instance()->CurrentEvent();
    const std::vector<int> ids = event ? PrizeTokenIds(*event) : std::vector<int>();
    // With no ids there is no request to count down, so the callback has to be queued here.
    if (ids.empty())
        return Engine::Get().dispatcher.Enqueue(Callback(std::move(callback)));

    // Holds the full count before the first request, so an early answer cannot end the round: 2
    // ids go 2, 1, 0.
    const auto outstanding = std::make_shared<std::size_t>(ids.size());
    for (const int id : ids)
        FetchToken(id, [outstanding, callback] {
            if (--*outstanding == 0)
                callback();
        });
}

void EventTokenManager::FetchToken(int id, const std::function<void()>& onDone)
{
    EventDatabase::Instance()->FetchTokenWithId(
        id, Callback(
                [this, id, onDone](const std::optional<EventTokenModel>& model, const std::string& noAnswer) {
                    // An answer that there is no such token counts too, and takes the id off the
                    // retry list. Success is logged just for an id that had failed before.
                    if (noAnswer.empty()) {
                        if (unanswered.erase(id) > 0)
                            failures.Succeeded(FetchFailed(id), Now());
                    } else {
                        unanswered.insert(id);
                        failures.Failed(FetchFailed(id), noAnswer, Now());
                    }
                    if (!model)
                        return onDone();
                    // The token is stored when its icon request has been answered, so FindToken
                    // does not give one whose icon is still on its way. The icon may be empty.
                    EventDatabase::Instance()->GetRemoteTexture(
                        model->IconUrl, Callback([this, id, token = *model, onDone](const Picture& icon) {
                            tokens[id] = {id, token.Name, token.Description, icon};
                            OnTokenAdded.Raise(id);
                            onDone();
                        }));
                }));
}

EventToken* EventTokenManager::FindToken(int id)
{
    const auto found = tokens.find(id);
    return found == tokens.end() ? nullptr : &found->second;
}

EventToken& EventTokenManager::GetTokenById(int id)
{
    if (EventToken* token = FindToken(id))
        return *token;
    throw std::invalid_argument(fmt::format("No token with id: {}", id));
}

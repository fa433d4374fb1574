#pragma once

#include "engine/events/Lifetime.h"
#include "engine/http/Http.h"

#include <QTimer>

#include <map>
#include <set>

// Lets a start wait for one read limit at most in all, whatever it asks for and of which host. The limit is
// counted from the start's beginning; when it has passed, every request under way is given up, begun answers
// too, and the start goes on with what the device holds, while the callers ask again once it is over. A host
// that gives no answer at all to one request is not asked again during the start. Past the limit, a host that
// has answered in this start is still asked for a short while, so that a healthy cloud is not lost to a hung
// host of pictures; every other request fails at once.
class StartPatience {
public:
    static constexpr std::chrono::milliseconds LIMIT = std::chrono::seconds(10);
    static constexpr std::chrono::milliseconds GRACE = std::chrono::milliseconds(1200);

    StartPatience(Http& http, MainThreadDispatcher& dispatcher, std::chrono::milliseconds limit = LIMIT,
                  std::chrono::milliseconds grace = GRACE);

    // The start begins, or goes on after the player has waited by choice (a download that it watched, a step
    // that it asked to try again): the limit counts afresh.
    void Begin();
    // From now on requests go as they are.
    void End();
    bool IsStarting() const { return isStarting; }

    // As Http::Send, of which it has the promises: exactly one call of onDone, in a later frame. A request
    // that the limit gave up has both givenUp and timedOut set; one that was not sent, givenUp alone.
    std::function<void()> Send(HttpRequest request, std::function<void(HttpResponse)> onDone);
    // Whether the start has waited its limit.
    bool IsGivenUp() const { return isStarting && isPastLimit; }

private:
    struct UnderWay {
        std::string host;
        std::function<void()> giveUp;
    };

    // The timers may be late while the main thread is busy.
    void CatchUp();
    bool IsRefused(const std::string& host) const;
    void OnAnswer(int number, const std::string& host, HttpResponse& response);
    void OnLimit();
    void OnGraceOver();
    void GiveUp(const std::function<bool(const UnderWay&)>& which, bool isOutOfTime);
    void Tell(const std::string& why);

    Http& http;
    MainThreadDispatcher& dispatcher;
    const std::chrono::milliseconds limit;
    const std::chrono::milliseconds grace;
    std::chrono::steady_clock::time_point limitEnd;
    QTimer limitTimer;
    QTimer graceTimer;
    bool isStarting = false;
    bool isPastLimit = false;
    bool isGraceOver = false;
    bool isTold = false;
    std::set<std::string> answered;
    std::set<std::string> silent;
    std::map<int, UnderWay> underWay;
    // Those given up by the limit, which ran out of time.
    std::set<int> ranOut;
    int requestsSent = 0;
    Lifetime lifetime;
};

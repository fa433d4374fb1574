#pragma once

#include "engine/events/Lifetime.h"
#include "engine/http/Http.h"

#include <map>

// Lets a start wait for one time limit at most in all, whatever it asks for and of which host: once a request
// of the start has had no answer at all in time, the rest of the start goes on as if the network were down.
// The requests under way are given up then, and those sent later fail at once, until the start is over.
class StartPatience {
public:
    // isStarting tells whether the start is still under way.
    StartPatience(Http& http, MainThreadDispatcher& dispatcher, std::function<bool()> isStarting);

    // As Http::Send, of which it has the promises: exactly one call of onDone, in a later frame.
    std::function<void()> Send(HttpRequest request, std::function<void(HttpResponse)> onDone);
    bool IsGivenUp();

private:
    void GiveUp(const std::string& url);

    Http& http;
    MainThreadDispatcher& dispatcher;
    std::function<bool()> isStarting;
    bool isGivenUp = false;
    // What gives up each request under way, by its number.
    std::map<int, std::function<void()>> underWay;
    int requestsSent = 0;
    Lifetime lifetime;
};

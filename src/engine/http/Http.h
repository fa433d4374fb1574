#pragma once

#include "engine/events/MainThreadDispatcher.h"
#include "engine/work/BackgroundWork.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

class QNetworkAccessManager;

struct HttpRequest {
    // A "file:", "http:" or "https:" URL, percent-encoded.
    std::string url;
    // With a body the request is a PUT of JSON; without one, a GET.
    std::optional<std::string> body;
    std::chrono::milliseconds timeLimit = std::chrono::seconds(10);
    // A longer answer fails the request.
    std::int64_t maxBytes = 16 << 20;
    // Told the bytes received so far. Runs between frames.
    std::function<void(std::int64_t)> onProgress;
};

struct HttpResponse {
    bool Succeeded() const { return error.empty(); }

    // Empty after a failure.
    std::string body;
    // Fit for the log: it holds neither the URL's query nor its password.
    std::string error;
    bool timedOut = false;
};

class Http {
public:
    Http(MainThreadDispatcher& dispatcher, const BackgroundWork& background);
    ~Http();

    // Ends in exactly one call of onDone, in a later frame.
    void Send(HttpRequest request, std::function<void(HttpResponse)> onDone);

private:
    MainThreadDispatcher& dispatcher;
    const BackgroundWork& background;
    std::unique_ptr<QNetworkAccessManager> network;
};

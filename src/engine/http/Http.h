#pragma once

#include "engine/events/MainThreadDispatcher.h"
#include "engine/work/BackgroundWork.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QNetworkAccessManager;

struct HttpRequest {
    // A "file:", "http:" or "https:" URL, percent-encoded.
    std::string url;
    // With a body the request is a PUT of JSON, or a PATCH if so marked; without one, a GET.
    std::optional<std::string> body;
    bool isPatch = false;
    std::chrono::milliseconds timeLimit = std::chrono::seconds(10);
    // A longer answer fails the request. The reply buffers little more than this, however late it is read.
    std::int64_t maxBytes = 16 << 20;
    // Where set, the answer goes into this file as it comes, and not into the body. The file is removed after
    // a failure; after a success it is the caller's.
    std::optional<std::filesystem::path> bodyFile;
    // The log sees the query only when this is set, and then all of it but the values of these parameters.
    std::optional<std::vector<std::string>> secretParameters;
    // Told the bytes received so far. Runs between frames.
    std::function<void(std::int64_t)> onProgress;
};

struct HttpResponse {
    bool Succeeded() const { return error.empty(); }

    // Empty after a failure.
    std::string body;
    // Fit for the log: it holds neither the URL's secrets nor its password.
    std::string error;
    // Zero when no answer came.
    int status = 0;
    // What came with an error status, which may say why. Not fit for the log as it stands.
    std::string refusal;
    bool timedOut = false;
    // Longer than the request's maxBytes.
    bool isTooLong = false;
    // Whether the host began to answer, as a slow one does and a hung one does not.
    bool isAnswerBegun = false;
    bool givenUp = false;
};

class Http {
public:
    Http(MainThreadDispatcher& dispatcher, const BackgroundWork& background);
    ~Http();

    // Ends in exactly one call of onDone, in a later frame. The call that it returns gives the request up, if
    // it is still under way, which then fails as "given up"; it may outlive the request.
    std::function<void()> Send(HttpRequest request, std::function<void(HttpResponse)> onDone);

private:
    MainThreadDispatcher& dispatcher;
    const BackgroundWork& background;
    std::unique_ptr<QNetworkAccessManager> network;
};

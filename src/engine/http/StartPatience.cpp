#include "engine/http/StartPatience.h"

#include "engine/log/Log.h"

#include <QUrl>

#include <fmt/format.h>

StartPatience::StartPatience(Http& http, MainThreadDispatcher& dispatcher, std::function<bool()> isStarting)
    : http(http), dispatcher(dispatcher), isStarting(std::move(isStarting))
{
}

std::function<void()> StartPatience::Send(HttpRequest request, std::function<void(HttpResponse)> onDone)
{
    if (IsGivenUp()) {
        dispatcher.Enqueue([onDone = std::move(onDone)] {
            onDone({.error = "Given up for the start, since the network gave no answer in time.",
                    .givenUp = true});
        });
        return [] {};
    }
    const int number = ++requestsSent;
    const std::string url = request.url;
    auto giveUp = http.Send(std::move(request), [this, alive = lifetime.Watch(), number, url,
                                                 onDone = std::move(onDone)](HttpResponse response) {
        // Outlived, it still ends in its one call.
        if (!alive.expired()) {
            underWay.erase(number);
            // A host that is slow, not hung, holds up only what it sends.
            if (response.timedOut && !response.isAnswerBegun && !isGivenUp && isStarting())
                GiveUp(url);
        }
        onDone(std::move(response));
    });
    underWay[number] = giveUp;
    return giveUp;
}

bool StartPatience::IsGivenUp()
{
    if (isGivenUp && !isStarting())
        isGivenUp = false;
    return isGivenUp;
}

// The host alone goes into the line: the rest of the address may hold a secret.
void StartPatience::GiveUp(const std::string& url)
{
    isGivenUp = true;
    const QUrl address(QString::fromStdString(url));
    Log::Warning(fmt::format("{} gives no answer in time, so the start goes on with what this device holds, "
                             "and asks again later.",
                             Log::Outside(address
                                              .toString(QUrl::RemovePath | QUrl::RemoveQuery |
                                                        QUrl::RemoveUserInfo | QUrl::RemoveFragment)
                                              .toStdString())));
    for (const auto& [number, giveUpRequest] : std::exchange(underWay, {}))
        giveUpRequest();
}

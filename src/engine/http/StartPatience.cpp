#include "engine/http/StartPatience.h"

#include "engine/log/Log.h"

#include <QUrl>

#include <fmt/format.h>

namespace {

// The host alone goes into a line: the rest of the address may hold a secret.
std::string HostOf(const QUrl& address)
{
    return address
        .toString(QUrl::RemovePath | QUrl::RemoveQuery | QUrl::RemoveUserInfo | QUrl::RemoveFragment)
        .toStdString();
}

} // namespace

StartPatience::StartPatience(Http& http, MainThreadDispatcher& dispatcher, std::chrono::milliseconds limit,
                             std::chrono::milliseconds grace)
    : http(http), dispatcher(dispatcher), limit(limit), grace(grace)
{
    for (QTimer* timer : {&limitTimer, &graceTimer}) {
        timer->setSingleShot(true);
        // A coarse one may end early by a twentieth.
        timer->setTimerType(Qt::PreciseTimer);
    }
    QObject::connect(&limitTimer, &QTimer::timeout, &limitTimer, [this] { OnLimit(); });
    QObject::connect(&graceTimer, &QTimer::timeout, &graceTimer, [this] { OnGraceOver(); });
}

void StartPatience::Begin()
{
    isStarting = true;
    isPastLimit = false;
    isGraceOver = false;
    isTold = false;
    answered.clear();
    silent.clear();
    graceTimer.stop();
    limitTimer.start(limit);
    limitEnd = std::chrono::steady_clock::now() + limit;
}

void StartPatience::End()
{
    isStarting = false;
    limitTimer.stop();
    graceTimer.stop();
}

std::function<void()> StartPatience::Send(HttpRequest request, std::function<void(HttpResponse)> onDone)
{
    const QUrl address(QString::fromStdString(request.url));
    // A file of the device does not hang.
    if (!isStarting || (address.scheme() != "http" && address.scheme() != "https"))
        return http.Send(std::move(request), std::move(onDone));
    const std::string host = HostOf(address);
    CatchUp();
    if (IsRefused(host)) {
        if (isPastLimit)
            Tell("The start has waited as long as it may");
        dispatcher.Enqueue([onDone = std::move(onDone)] {
            onDone({.error = "Given up for the start, since the network gave no answer in time.",
                    .givenUp = true});
        });
        return [] {};
    }
    // The start's limit ends the request, with the others under way and in one line, unless its own ends well
    // before: a timer of its own may end early by a twentieth, so one ending about then would race it.
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        (isPastLimit ? limitEnd + grace : limitEnd) - std::chrono::steady_clock::now());
    if (request.timeLimit > left * 9 / 10)
        request.timeLimit = left + std::chrono::seconds(1);
    const int number = ++requestsSent;
    auto giveUp = http.Send(std::move(request), [this, alive = lifetime.Watch(), number, host,
                                                 onDone = std::move(onDone)](HttpResponse response) {
        // Outlived, it still ends in its one call.
        if (!alive.expired())
            OnAnswer(number, host, response);
        onDone(std::move(response));
    });
    underWay[number] = {host, giveUp};
    return giveUp;
}

void StartPatience::CatchUp()
{
    const auto now = std::chrono::steady_clock::now();
    if (!isPastLimit && now >= limitEnd)
        OnLimit();
    if (!isGraceOver && now >= limitEnd + grace)
        OnGraceOver();
}

bool StartPatience::IsRefused(const std::string& host) const
{
    return silent.contains(host) || (isPastLimit && (isGraceOver || !answered.contains(host)));
}

void StartPatience::OnAnswer(int number, const std::string& host, HttpResponse& response)
{
    underWay.erase(number);
    // One that had its answer whole before it could be given up keeps it.
    if (ranOut.erase(number) > 0 && response.givenUp)
        response.timedOut = true;
    if (!isStarting || response.givenUp)
        return;
    if (response.status != 0 && !response.timedOut) {
        answered.insert(host);
    } else if (response.timedOut && !response.isAnswerBegun && silent.insert(host).second) {
        // A slow host holds up only what it sends; a hung one would hold up all that it is asked.
        answered.erase(host);
        Log::Warning(fmt::format("{} gives no answer in time, so the start goes on with what this device "
                                 "holds, and asks again later.",
                                 Log::Outside(host)));
        GiveUp([&](const UnderWay& request) { return request.host == host; }, false);
    }
}

void StartPatience::OnLimit()
{
    if (!isStarting)
        return;
    isPastLimit = true;
    std::set<std::string> hosts;
    for (const auto& [number, request] : underWay)
        hosts.insert(Log::Outside(request.host));
    if (!hosts.empty())
        Tell(fmt::format("{} gave no full answer in time", fmt::join(hosts, ", ")));
    GiveUp([](const UnderWay&) { return true; }, true);
    graceTimer.start(grace);
}

void StartPatience::OnGraceOver()
{
    if (!isStarting)
        return;
    isGraceOver = true;
    if (!underWay.empty())
        Tell("The start has waited as long as it may");
    GiveUp([](const UnderWay&) { return true; }, true);
}

void StartPatience::GiveUp(const std::function<bool(const UnderWay&)>& which, bool isOutOfTime)
{
    // The newest first: those still waiting for a connection would take the one that an older frees.
    std::vector<std::function<void()>> giveUps;
    for (auto newer = underWay.rbegin(); newer != underWay.rend(); ++newer)
        if (which(newer->second)) {
            if (isOutOfTime)
                ranOut.insert(newer->first);
            giveUps.push_back(newer->second.giveUp);
        }
    for (const auto& giveUp : giveUps)
        giveUp();
}

void StartPatience::Tell(const std::string& why)
{
    if (!std::exchange(isTold, true))
        Log::Warning(
            fmt::format("{}, so the start goes on with what this device holds, and asks again later.", why));
}

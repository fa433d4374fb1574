#include "Budget.h"
#include "LiveGame.h"
#include "engine/files/Files.h"
#include "services/cloud/JsonTree.h"
#include "support/LoopbackServer.h"

#include <QString>

namespace {

using CloudJson::Json;

constexpr TimeSpan LOOKED_AT = 2min;
constexpr std::string_view SUFFIX = ".json";

// A JSON-tree service on this machine, holding the published event, that counts the bytes of each request and
// answer, heads included. Its heads are those of a lean server: a hosted one adds some of its own.
struct CountingCloud {
    CountingCloud()
    {
        MakeApplication();
        server.emplace();
        const QString now =
            QString::number(std::chrono::floor<std::chrono::seconds>(start - UNIX_EPOCH).count());
        const QString later = QString::number(
            std::chrono::floor<std::chrono::seconds>(start + std::chrono::days(14) - UNIX_EPOCH).count());
        const QString seed = QString::fromStdString(Files::Read(CLOUD_SEED).value())
                                 .replace("\"{now}\"", now)
                                 .replace("\"{now+14d}\"", later);
        tree.SeedOnce("events", CloudJson::Parse(seed.toStdString()));
        server->handler = [this](const LoopbackServer::Request& request) -> LoopbackServer::Answer {
            const std::string path = request.path.substr(1, request.path.size() - 1 - SUFFIX.size());
            if (request.method != "PUT")
                return {CloudJson::Dump(tree.Read(path))};
            if (request.method == "PATCH")
                for (const Json members = CloudJson::Parse(request.body);
                     const auto& [key, value] : CloudJson::Members(members))
                    tree.Write(path.empty() ? key : path + '/' + key, *value);
            else
                tree.Write(path, CloudJson::Parse(request.body));
            if (request.query.find("print=silent") != std::string::npos)
                return {"", 204};
            return {request.body};
        };
    }

    DateTime start = ManualClock().UtcNow();
    TemporaryFolder folder;
    JsonTree tree{folder.path / "tree.db"};
    // Made once the application is.
    std::optional<LoopbackServer> server;
};

// A signed-in player in the event who only earns, in the workshop, and saves once a second.
void EarningPlayer(benchmark::State& state)
{
    CountingCloud cloud;
    // The pictures of the event are not on this host, which the log would say for each.
    Log::SetTerminalEnabled(false);
    LiveGame live(cloud.start, cloud.server->Url() + "/");
    live.player->frameLength = 250ms;
    live.player->Wait(10s);
    double up = 0;
    double down = 0;
    for (auto _ : state) {
        const std::int64_t received = cloud.server->bytesReceived;
        const std::int64_t sent = cloud.server->bytesSent;
        live.player->Wait(LOOKED_AT);
        cloud.server->requests.clear();
        up = static_cast<double>(cloud.server->bytesReceived - received) / TotalSeconds(LOOKED_AT);
        down = static_cast<double>(cloud.server->bytesSent - sent) / TotalSeconds(LOOKED_AT);
    }
    if (!LiveGame::IsLive())
        state.SkipWithError("The player left the event, or was signed out.");
    state.counters["bytes up a second"] = up;
    state.counters["bytes down a second"] = down;
}

const auto EARNING_PLAYER = Budget("Cloud traffic of an earning player in the event", EarningPlayer, 1s)
                                .AtMost("bytes up a second", 1536)
                                .AtMost("bytes down a second", 102.4)
                                .Repeated(3);

} // namespace

#include "Budget.h"
#include "LiveGame.h"
#include "liveops/events/state/EventStateCreator.h"
#include "services/cloud/SafeName.h"
#include "services/save/CloudSaveDocument.h"
#include "workshop/save/SaveData.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProcess>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>

#include <fstream>

namespace {

constexpr TimeSpan LOOKED_AT = 2min;
constexpr std::chrono::seconds LONGEST_START{30};
constexpr int CONNECTION_TIME_LIMIT_MS = 5000;

// The JSON-tree service that the cloud tests play against, on a free port of this machine, holding the
// published event. Its answers are what a player's game gets from it, heads and all. Ends with the object.
class Peer {
public:
    explicit Peer(DateTime now)
    {
        // Or node would print a page of its own.
        if (!std::filesystem::exists(CLOUD_PEER "/node_modules"))
            throw std::runtime_error(
                "The cloud service's packages are missing; tests/cloud/install-peer installs "
                "them from the npm registry.");
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("NODE_PATH", CLOUD_PEER "/node_modules");
        process.setProcessEnvironment(environment);
        process.setProcessChannelMode(QProcess::ForwardedChannels);
        const std::filesystem::path portFile = folder.path / "port";
        const auto seconds = std::chrono::floor<std::chrono::seconds>(now - UNIX_EPOCH).count();
        process.start("node", {STRICT_CLOUD, "--namespace", "marrowfield", "--port-file",
                               QString::fromStdString(portFile), "--seed", CLOUD_SEED, "--now",
                               QString::number(seconds)});
        if (!process.waitForStarted())
            throw std::runtime_error("Cannot start node, which runs the cloud service.");
        const auto deadline = std::chrono::steady_clock::now() + LONGEST_START;
        while ((port = ReadPort(portFile)) == 0) {
            if (process.state() == QProcess::NotRunning || std::chrono::steady_clock::now() > deadline)
                throw std::runtime_error("The cloud service did not start; its packages come with "
                                         "tests/cloud/install-peer.");
            QThread::msleep(50);
        }
    }
    ~Peer()
    {
        process.terminate();
        process.waitForFinished();
    }
    Peer(const Peer&) = delete;

    // What the service holds at the path, or gets there, waiting for its answer.
    nlohmann::json Read(const std::string& path) const { return Ask(path, {}); }
    void Write(const std::string& path, const CloudJson::Json& value) const
    {
        Ask(path, CloudJson::Dump(value));
    }

    quint16 port = 0;

private:
    nlohmann::json Ask(const std::string& path, const std::optional<std::string>& body) const
    {
        QNetworkAccessManager network;
        QNetworkRequest request(QUrl(
            QString::fromStdString(fmt::format("http://127.0.0.1:{}/{}.json?ns=marrowfield", port, path))));
        request.setTransferTimeout(CONNECTION_TIME_LIMIT_MS);
        QNetworkReply* reply =
            body ? network.put(request, QByteArray::fromStdString(*body)) : network.get(request);
        QEventLoop loop;
        QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
        loop.exec();
        reply->deleteLater();
        if (reply->error() != QNetworkReply::NoError)
            throw std::runtime_error(reply->errorString().toStdString());
        return nlohmann::json::parse(reply->readAll().toStdString());
    }

    static quint16 ReadPort(const std::filesystem::path& file)
    {
        std::ifstream stream(file);
        quint16 port = 0;
        stream >> port;
        return port;
    }

    TemporaryFolder folder;
    QProcess process;
};

// Between the game and the service, on a port of its own: passes every byte on as it is, and counts them both
// ways, heads included, and the requests.
class CountingRelay {
public:
    explicit CountingRelay(quint16 peerPort)
    {
        QObject::connect(&server, &QTcpServer::newConnection, [this, peerPort] {
            while (QTcpSocket* game = server.nextPendingConnection())
                Join(*game, peerPort);
        });
        if (!server.listen(QHostAddress::LocalHost))
            throw std::runtime_error(server.errorString().toStdString());
    }

    std::string Url() const { return "http://127.0.0.1:" + std::to_string(server.serverPort()); }

    std::int64_t bytesUp = 0;
    std::int64_t bytesDown = 0;
    std::int64_t requests = 0;

private:
    // Where the requests of one connection have got to.
    struct Stream {
        QByteArray head;
        qint64 bodyLeft = 0;
    };

    // The peer's side is the game's child, and goes with it.
    void Join(QTcpSocket& game, quint16 peerPort)
    {
        auto* peer = new QTcpSocket(&game);
        peer->connectToHost(QHostAddress::LocalHost, peerPort);
        if (!peer->waitForConnected(CONNECTION_TIME_LIMIT_MS)) {
            game.abort();
            game.deleteLater();
            return;
        }
        auto stream = std::make_shared<Stream>();
        QObject::connect(&game, &QTcpSocket::readyRead, peer, [this, &game, peer, stream] {
            const QByteArray bytes = game.readAll();
            bytesUp += bytes.size();
            CountRequests(*stream, bytes);
            peer->write(bytes);
        });
        QObject::connect(peer, &QTcpSocket::readyRead, &game, [this, &game, peer] {
            const QByteArray bytes = peer->readAll();
            bytesDown += bytes.size();
            game.write(bytes);
        });
        QObject::connect(peer, &QTcpSocket::disconnected, &game, &QTcpSocket::disconnectFromHost);
        QObject::connect(&game, &QTcpSocket::disconnected, peer, &QTcpSocket::disconnectFromHost);
        QObject::connect(&game, &QTcpSocket::disconnected, &game, &QObject::deleteLater);
    }

    // The game's requests give the length of their bodies.
    void CountRequests(Stream& stream, QByteArray bytes)
    {
        while (!bytes.isEmpty()) {
            if (stream.bodyLeft > 0) {
                const qint64 skipped = std::min(stream.bodyLeft, bytes.size());
                stream.bodyLeft -= skipped;
                bytes.remove(0, skipped);
                continue;
            }
            stream.head += std::exchange(bytes, {});
            const qsizetype end = stream.head.indexOf("\r\n\r\n");
            if (end < 0)
                return;
            ++requests;
            for (const QByteArray& line : stream.head.left(end).split('\n'))
                if (line.toLower().startsWith("content-length:"))
                    stream.bodyLeft = line.mid(line.indexOf(':') + 1).trimmed().toLongLong();
            bytes = stream.head.mid(end + 4);
            stream.head.clear();
        }
    }

    QTcpServer server;
};

// What the differences built in the cloud must be the tree that the device's whole documents make there.
bool HoldsDeviceCopy(Player& player, const Peer& peer)
{
    SaveData::Instance()->Save(SaveData::Urgency::NOW);
    const EventData& event = *EventManager::Instance()->CurrentEvent();
    const CloudJson::Json save = CloudSaveDocument::FromStore(Engine::Get().store);
    const CloudJson::Json eventState = EventStateCreator::ToEventState(event).ToJson();
    // Less than the time to the next save, which would send newer values.
    player.Wait(500ms);
    peer.Write("whole/save", save);
    peer.Write("whole/event", eventState);
    const std::string user = "users/" + SafeName::ForNode(FirebaseAuthManager::Auth().CurrentUserId());
    return peer.Read(user + "/save") == peer.Read("whole/save") &&
           peer.Read(user + "/event_save_" + event.EventId) == peer.Read("whole/event");
}

// A signed-in player in the event who only earns, in the workshop, and saves once a second.
void EarningPlayer(benchmark::State& state)
{
    MakeApplication();
    const DateTime start = ManualClock().UtcNow();
    const Peer peer(start);
    CountingRelay relay(peer.port);
    // The event's pictures need a web host for their content beside a remote cloud, which the log would say.
    Log::SetTerminalEnabled(false);
    LiveGame live(start, relay.Url() + "/?ns=marrowfield");
    live.player->frameLength = 250ms;
    live.player->Wait(10s);
    double up = 0;
    double down = 0;
    double requests = 0;
    for (auto _ : state) {
        const std::int64_t sent = relay.bytesUp;
        const std::int64_t received = relay.bytesDown;
        const std::int64_t made = relay.requests;
        live.player->Wait(LOOKED_AT);
        up = static_cast<double>(relay.bytesUp - sent) / TotalSeconds(LOOKED_AT);
        down = static_cast<double>(relay.bytesDown - received) / TotalSeconds(LOOKED_AT);
        requests = static_cast<double>(relay.requests - made) / TotalSeconds(LOOKED_AT);
    }
    if (!LiveGame::IsLive())
        state.SkipWithError("The player left the event, or was signed out.");
    else if (!HoldsDeviceCopy(*live.player, peer))
        state.SkipWithError("The cloud holds another save or event state than the device.");
    state.counters["bytes up a second"] = up;
    state.counters["bytes down a second"] = down;
    state.counters["requests a second"] = requests;
}

// Against the service that the cloud tests play against, with the heads of its own answers.
const auto EARNING_PLAYER = Budget("Cloud traffic of an earning player in the event", EarningPlayer, 1s)
                                .AtMost("bytes up a second", 1536)
                                .AtMost("bytes down a second", 122.88)
                                .Shows("requests a second")
                                .Repeated(3);

} // namespace

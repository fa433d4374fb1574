#include "services/survey/DeepLinkChannel.h"

#include "engine/log/Log.h"
#include "services/cloud/SafeName.h"

#include <QLocalSocket>

namespace {

constexpr qint64 LONGEST_LINK = 4096;
constexpr int TIME_LIMIT_MS = 3000;
// A socket's path has room for about a hundred bytes on every system.
constexpr std::size_t LONGEST_SOCKET_PATH = 100;

// In the data folder, so that a game that was killed leaves its socket nowhere else; where that path is too
// long for a socket, in the temporary folder, under a name made from the data folder's.
QString ChannelName(const std::filesystem::path& dataFolder)
{
    const std::string inFolder = (canonical(dataFolder) / "link.socket").string();
    if (inFolder.size() <= LONGEST_SOCKET_PATH)
        return QString::fromStdString(inFolder);
    return "marrowfield-" + QString::fromStdString(SafeName::Digest(canonical(dataFolder).string())).left(16);
}

} // namespace

DeepLinkChannel::DeepLinkChannel(const std::filesystem::path& dataFolder,
                                 const std::function<void(const std::string&)>& onLink)
{
    // The data folder is ours, so a channel that is already there was left by a game that crashed.
    QLocalServer::removeServer(ChannelName(dataFolder));
    server.setSocketOptions(QLocalServer::UserAccessOption);
    server.listen(ChannelName(dataFolder));
    QObject::connect(&server, &QLocalServer::newConnection, &server, [this, onLink] {
        QLocalSocket* sender = server.nextPendingConnection();
        sender->setReadBufferSize(LONGEST_LINK);
        QObject::connect(sender, &QLocalSocket::disconnected, sender, &QObject::deleteLater);
        QObject::connect(sender, &QLocalSocket::readyRead, sender, [sender, onLink] {
            if (sender->canReadLine())
                Log::Attempt([&] { onLink(sender->readLine().trimmed().toStdString()); });
        });
    });
}

bool DeepLinkChannel::Send(const std::filesystem::path& dataFolder, const std::string& link)
{
    QLocalSocket socket;
    socket.connectToServer(ChannelName(dataFolder));
    return socket.waitForConnected(TIME_LIMIT_MS) &&
           socket.write(QByteArray::fromStdString(link + '\n')) > 0 &&
           socket.waitForBytesWritten(TIME_LIMIT_MS);
}

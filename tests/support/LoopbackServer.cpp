/*
 * Answers HTTP requests on a local TCP port from prepared answers or a handler, and records what
 * it was asked. Each arrival of data on a connection leads to Serve, which waits until the request
 * is whole, records it, picks the answer and sends it as its manner demands. The answers and the
 * recorded requests are open to the test, which can change the former between requests.
 */
#include "support/LoopbackServer.h"

#include "engine/files/Files.h"

#include <QRegularExpression>
#include <QTcpSocket>

LoopbackServer::LoopbackServer()
{
    QObject::connect(&server, &QTcpServer::newConnection, [this] {
        while (QTcpSocket* socket = server.nextPendingConnection())
            QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] { Serve(*socket); });
    });
    SetDown(false);
}

void LoopbackServer::SetDown(bool isDown)
{
    // Closing first lets a call with false be repeated, as a server that already listens cannot
    // listen again.
    server.close();
    if (isDown)
        return;
    // The port is 0 at first, for which the system picks a free one. Later calls ask for that same
    // port, so a URL handed out earlier holds after the server was down.
    if (!server.listen(QHostAddress::LocalHost, port))
        throw std::runtime_error(server.errorString().toStdString());
    port = server.serverPort();
}

void LoopbackServer::Publish(const std::filesystem::path& folder)
{
    // A file a/b.json below the folder is served as /a/b.json. The whole answer is replaced, so a
    // status or manner set before for that path is gone.
    for (const auto& file : std::filesystem::recursive_directory_iterator(folder))
        if (file.is_regular_file())
            answers['/' + file.path().lexically_relative(folder).string()] = {Files::Read(file).value()};
}

long LoopbackServer::CountRequests(std::string_view path) const
{
    // The method does not matter, nor does the query, which is kept apart from the path.
    return std::ranges::count(requests, path, &Request::path);
}

void LoopbackServer::Serve(QTcpSocket& socket)
{
    static const QRegularExpression CONTENT_LENGTH("(?i)content-length: *(\\d+)");

    // Only a look: the bytes stay in the socket until the request is whole, so the next signal
    // sees it from its start again.
    const QByteArray received = socket.peek(socket.bytesAvailable());
    const qsizetype headEnd = received.indexOf("\r\n\r\n");
    if (headEnd < 0)
        return;
    const QString head = received.left(headEnd);
    const QByteArray body = received.mid(headEnd + 4);
    // With no length in the head the captured text is empty and counts as 0, so a request without
    // a body is served at once.
    if (body.size() < CONTENT_LENGTH.match(head).captured(1).toLongLong())
        return;
    bytesReceived += socket.readAll().size();

    // "GET /a?b=1 HTTP/1.1" gives the target /a?b=1, then the path /a and the query b=1.
    const QString target = head.section(' ', 1, 1);
    requests.push_back({head.section(' ', 0, 0).toStdString(), target.section('?', 0, 0).toStdString(),
                        target.section('?', 1).toStdString(), body.toStdString()});
    const Answer answer = handler ? handler(requests.back()) : AnswerTo(requests.back());
    if (answer.manner == Manner::HANG)
        return;
    const bool isCut = answer.manner == Manner::CUT_OFF || answer.manner == Manner::STALL;
    // The head still names the full length. A cut body of 5 bytes is announced as 5 and sent as 2,
    // which is how the client can tell that it is incomplete.
    const std::size_t sent = isCut ? answer.body.size() / 2 : answer.body.size();
    const std::string length =
        answer.manner == Manner::UNTOLD ? "" : fmt::format("Content-Length: {}\r\n", answer.body.size());
    bytesSent += socket.write(
        QByteArray::fromStdString(fmt::format("HTTP/1.1 {} Answer\r\n{}Connection: close\r\n\r\n{}",
                                              answer.status, length, answer.body.substr(0, sent))));
    // Qt sends what is still waiting to be written before it closes the connection.
    if (answer.manner != Manner::STALL)
        socket.disconnectFromHost();
}

LoopbackServer::Answer LoopbackServer::AnswerTo(const Request& request)
{
    if (request.method == "PUT") {
        // A new path gets a default answer here, 200 and whole, so its body is kept and a later
        // GET returns it. A path set to 500 keeps its old body and answers 500.
        Answer& kept = answers[request.path];
        if (kept.status == 200 && kept.manner == Manner::WHOLE)
            kept.body = request.body;
    }
    const auto found = answers.find(request.path);
    return found != answers.end() ? found->second : Answer{"Not found", 404};
}

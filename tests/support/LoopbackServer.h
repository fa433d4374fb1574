#pragma once

#include <QTcpServer>

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

// A real HTTP server on this machine. It works while the test runs frames or processes events.
class LoopbackServer {
public:
    // HANG takes the request and never answers; STALL sends the head and half the body, and then nothing;
    // UNTOLD sends the whole body without its length, which then ends where the connection does.
    enum class Manner { WHOLE, HANG, CUT_OFF, STALL, UNTOLD };

    struct Answer {
        std::string body;
        int status = 200;
        Manner manner = Manner::WHOLE;
    };

    struct Request {
        std::string method;
        std::string path;
        std::string query;
        std::string body;
    };

    LoopbackServer();

    // With no slash at its end.
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(port); }
    // While it is down, connections are refused.
    void SetDown(bool isDown);
    // Serves every file below the folder.
    void Publish(const std::filesystem::path& folder);
    long CountRequests(std::string_view path) const;

    // By path. A GET of any other path is a 404, and a PUT is kept here unless the path's answer is a
    // failure.
    std::map<std::string, Answer> answers;
    // If set, it answers every request instead.
    std::function<Answer(const Request&)> handler;
    std::vector<Request> requests;
    // All that crossed the wire, heads included.
    std::int64_t bytesReceived = 0;
    std::int64_t bytesSent = 0;

private:
    void Serve(QTcpSocket& socket);
    Answer AnswerTo(const Request& request);

    QTcpServer server;
    quint16 port = 0;
};

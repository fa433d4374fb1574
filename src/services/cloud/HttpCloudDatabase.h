#pragma once

#include "engine/http/StartPatience.h"
#include "services/cloud/CloudDatabase.h"

#include <set>

// The cloud as a service that answers GET, PUT and PATCH of "<path>.json" below its host, which may have a
// path and a query of its own.
//
// Writes cost the player's traffic once a second. Those of one frame go as one request, and a document that
// this device wrote before goes as the members that have changed since, though now and then whole, in case
// another device has written it meanwhile.
class HttpCloudDatabase : public CloudDatabase {
public:
    static constexpr int CHANGES_BETWEEN_WHOLE_WRITES = 59;

    // The token, unless empty, goes with every request as "auth". Requests go through the patience, so that
    // once the start has given up waiting, for the cloud or for another host, its requests fail at once.
    HttpCloudDatabase(StartPatience& patience, MainThreadDispatcher& dispatcher, const std::string& host,
                      std::string token, std::chrono::milliseconds timeLimit = TIMEOUT);

    bool IsRemote() const override { return true; }

private:
    void Fetch(const std::string& path, const std::optional<CloudQuery>& query, Callback onAnswer) override;
    void Store(const std::string& path, CloudJson::Json value, Callback onAnswer) override;

    struct Write {
        std::string path;
        CloudJson::Json value;
        Callback onAnswer;
        // Sent since the node went whole, this one included.
        int changes = 0;
    };

    static std::vector<Write> OneWrite(Write write);
    void SendWrites();
    void SendJoined(std::vector<Write> writes);
    void Send(const std::string& path, const CloudJson::Json& body, bool isPatch, std::vector<Write> sent);
    // Forgets what it knew of the node and of those above and below it.
    void ForgetLanded(const std::string& path);
    HttpRequest Request(const std::string& path, std::vector<std::pair<const char*, std::string>> parameters);
    void Ask(HttpRequest request, std::function<void(const HttpResponse&)> onResponse);
    // What the service said of a refusal, in one line without the token.
    std::string Explanation(const HttpResponse& response) const;
    std::string Explained(const HttpResponse& response) const;
    // Of a write when it says what was written.
    CloudAnswer ReadAnswer(const HttpResponse& response, const CloudJson::Json* written, bool isPatch);
    static std::string TooLong(const std::string& path, const CloudJson::Json& value);
    // Says once what mends a refusal of the token, and once for a player's node that the rules keep from it.
    void TellRefusal(const std::string& path, const HttpResponse& response);

    StartPatience& patience;
    MainThreadDispatcher& dispatcher;
    // Ends with "/".
    std::string base;
    // Percent-encoded, as the host has it; may be empty.
    std::string hostQuery;
    std::string token;
    std::chrono::milliseconds timeLimit;
    // Of the nodes whose ordered queries the service refuses, which are therefore read whole.
    std::set<std::string> unordered;
    bool isTokenRefusalTold = false;
    bool isPlayerNodeRefusalTold = false;
    // Of the nodes whose writes the service refused when joined with others, which therefore go alone.
    std::set<std::string> apart;
    // Of this frame, not yet sent.
    std::vector<Write> writes;
    // What the cloud holds, as this device last wrote it, and how many changes have been sent since it went
    // whole.
    std::map<std::string, std::pair<CloudJson::Json, int>> landed;
    Lifetime lifetime;
};

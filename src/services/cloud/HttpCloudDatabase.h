#pragma once

#include "engine/http/Http.h"
#include "services/cloud/CloudDatabase.h"

#include <set>

// The cloud as a service that answers GET and PUT of "<path>.json" below its host, which may have a path and
// a query of its own.
class HttpCloudDatabase : public CloudDatabase {
public:
    // The token, unless empty, goes with every request as "auth".
    HttpCloudDatabase(Http& http, const std::string& host, std::string token,
                      std::chrono::milliseconds timeLimit = TIMEOUT);

    bool IsRemote() const override { return true; }

private:
    void Fetch(const std::string& path, const std::optional<CloudQuery>& query, Callback onAnswer) override;
    void Store(const std::string& path, CloudJson::Json value, Callback onAnswer) override;

    HttpRequest Request(const std::string& path, std::vector<std::pair<const char*, std::string>> parameters);
    CloudAnswer ReadAnswer(const HttpResponse& response, bool isWrite);

    Http& http;
    // Ends with "/".
    std::string base;
    // Percent-encoded, as the host has it; may be empty.
    std::string hostQuery;
    std::string token;
    std::chrono::milliseconds timeLimit;
    // Of the nodes whose ordered queries the service refuses, which are therefore read whole.
    std::set<std::string> unordered;
    bool isTokenRefusalTold = false;
    Lifetime lifetime;
};

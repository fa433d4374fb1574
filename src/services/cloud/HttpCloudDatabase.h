#pragma once

#include "engine/http/Http.h"
#include "services/cloud/CloudDatabase.h"

// The cloud as a service that answers GET and PUT of "<path>.json".
class HttpCloudDatabase : public CloudDatabase {
public:
    // The token, unless empty, goes with every request as "auth".
    HttpCloudDatabase(Http& http, std::string host, std::string token,
                      std::chrono::milliseconds timeLimit = TIMEOUT);

    bool IsRemote() const override { return true; }

private:
    void Fetch(const std::string& path, const std::optional<CloudQuery>& query, Callback onAnswer) override;
    void Store(const std::string& path, CloudJson::Json value, Callback onAnswer) override;

    std::string Url(const std::string& path, const std::optional<CloudQuery>& query) const;

    Http& http;
    std::string host;
    std::string token;
    std::chrono::milliseconds timeLimit;
};

#include "services/cloud/HttpCloudDatabase.h"

#include <QString>
#include <QUrl>

namespace {

std::string Encoded(const std::string& text, const QByteArray& keptAsTheyAre = {})
{
    return QUrl::toPercentEncoding(QString::fromStdString(text), keptAsTheyAre).toStdString();
}

CloudAnswer ReadAnswer(const HttpResponse& response)
{
    if (response.timedOut)
        return {.error = "Database get value request timed out."};
    if (!response.Succeeded())
        return {.error = response.error};
    try {
        CloudAnswer answer;
        answer.value = CloudJson::Parse(response.body);
        return answer;
    } catch (const std::invalid_argument& error) {
        return {.error = error.what()};
    }
}

} // namespace

HttpCloudDatabase::HttpCloudDatabase(Http& http, std::string host, std::string token,
                                     std::chrono::milliseconds timeLimit)
    : http(http), host(std::move(host)), token(std::move(token)), timeLimit(timeLimit)
{
    if (!this->host.ends_with('/'))
        this->host += '/';
}

void HttpCloudDatabase::Fetch(const std::string& path, const std::optional<CloudQuery>& query,
                              Callback onAnswer)
{
    http.Send(
        {.url = Url(path, query), .timeLimit = timeLimit},
        [onAnswer = std::move(onAnswer)](const HttpResponse& response) { onAnswer(ReadAnswer(response)); });
}

void HttpCloudDatabase::Store(const std::string& path, CloudJson::Json value, Callback onAnswer)
{
    http.Send({.url = Url(path, std::nullopt), .body = CloudJson::Dump(value), .timeLimit = timeLimit},
              [onAnswer = std::move(onAnswer)](const HttpResponse& response) {
                  onAnswer({.error = response.error});
              });
}

std::string HttpCloudDatabase::Url(const std::string& path, const std::optional<CloudQuery>& query) const
{
    std::string url = host + Encoded(path, "/") + ".json";
    char separator = '?';
    const auto add = [&](const char* name, const std::string& value) {
        url += std::exchange(separator, '&') + (name + ('=' + Encoded(value)));
    };
    if (query) {
        add("orderBy", CloudJson::Dump(query->orderBy));
        add("limitToFirst", std::to_string(query->limitToFirst));
    }
    if (!token.empty())
        add("auth", token);
    return url;
}

#include "services/cloud/HttpCloudDatabase.h"

#include "engine/log/Log.h"

#include <QString>
#include <QUrl>

#include <fmt/format.h>

namespace {

constexpr int HTTP_BAD_REQUEST = 400;
constexpr int HTTP_UNAUTHORIZED = 401;
constexpr std::size_t LONGEST_REASON = 300;

std::string Encoded(const std::string& text, const QByteArray& keptAsTheyAre = {})
{
    return QUrl::toPercentEncoding(QString::fromStdString(text), keptAsTheyAre).toStdString();
}

// The service says why in {"error": "..."}; some other server in between may answer with a page.
std::string Reason(const std::string& refusal)
{
    std::string reason = refusal;
    try {
        const CloudJson::Json answer = CloudJson::Parse(refusal);
        if (const CloudJson::Json& error = CloudJson::Member(answer, "error"); error.is_string())
            reason = error.get<std::string>();
    } catch (const std::exception&) {
    }
    QString line = QString::fromStdString(reason).simplified();
    if (line.size() > static_cast<qsizetype>(LONGEST_REASON))
        line = line.left(LONGEST_REASON) + "...";
    return line.toStdString();
}

std::string Explained(const HttpResponse& response)
{
    const std::string reason = Reason(response.refusal);
    return reason.empty() ? response.error : response.error + " " + reason;
}

} // namespace

HttpCloudDatabase::HttpCloudDatabase(Http& http, const std::string& host, std::string token,
                                     std::chrono::milliseconds timeLimit)
    : http(http), token(std::move(token)), timeLimit(timeLimit)
{
    const QUrl url(QString::fromStdString(host));
    base = url.adjusted(QUrl::RemoveQuery | QUrl::RemoveFragment).toString(QUrl::FullyEncoded).toStdString();
    if (!base.ends_with('/'))
        base += '/';
    hostQuery = url.query(QUrl::FullyEncoded).toStdString();
}

void HttpCloudDatabase::Fetch(const std::string& path, const std::optional<CloudQuery>& query,
                              Callback onAnswer)
{
    const bool isOrdered = query && !unordered.contains(path);
    std::vector<std::pair<const char*, std::string>> parameters;
    if (isOrdered)
        parameters = {{"orderBy", CloudJson::Dump(query->orderBy)},
                      {"limitToFirst", std::to_string(query->limitToFirst)}};
    http.Send(Request(path, std::move(parameters)),
              lifetime.Guard([this, path, query, isOrdered,
                              onAnswer = std::move(onAnswer)](const HttpResponse& response) mutable {
                  // Unless its rules index the child, a hosted service refuses to order by it. The device
                  // orders what it gets in any case.
                  if (isOrdered && response.status == HTTP_BAD_REQUEST) {
                      Log::Warning(fmt::format("The cloud does not order {} by {}, so all of it is read: {}",
                                               path, query->orderBy, Reason(response.refusal)));
                      unordered.insert(path);
                      return Fetch(path, query, std::move(onAnswer));
                  }
                  onAnswer(ReadAnswer(response, false));
              }));
}

void HttpCloudDatabase::Store(const std::string& path, CloudJson::Json value, Callback onAnswer)
{
    // The service would otherwise send the whole document back.
    HttpRequest request = Request(path, {{"print", "silent"}});
    request.body = CloudJson::Dump(value);
    http.Send(std::move(request),
              lifetime.Guard([this, onAnswer = std::move(onAnswer)](const HttpResponse& response) {
                  onAnswer(ReadAnswer(response, true));
              }));
}

HttpRequest HttpCloudDatabase::Request(const std::string& path,
                                       std::vector<std::pair<const char*, std::string>> parameters)
{
    std::string url = base + Encoded(path, "/") + ".json";
    std::string query = hostQuery;
    if (!token.empty())
        parameters.emplace_back("auth", token);
    for (const auto& [name, value] : parameters)
        query += (query.empty() ? "" : "&") + (name + ('=' + Encoded(value)));
    if (!query.empty())
        url += '?' + query;
    return {.url = url, .timeLimit = timeLimit, .secretParameters = std::vector<std::string>{"auth"}};
}

CloudAnswer HttpCloudDatabase::ReadAnswer(const HttpResponse& response, bool isWrite)
{
    if (response.status == HTTP_UNAUTHORIZED && !std::exchange(isTokenRefusalTold, true))
        Log::Error(token.empty() ? "The cloud asks for a token: set cloud_token."
                                 : "The cloud refuses the token that cloud_token gives.");
    if (response.timedOut && !isWrite)
        return {.error = "Database get value request timed out."};
    if (!response.Succeeded())
        return {.error = Explained(response)};
    // A write is answered with nothing.
    if (isWrite)
        return {};
    try {
        return {.value = CloudJson::Parse(response.body)};
    } catch (const std::invalid_argument& error) {
        return {.error = fmt::format("The cloud's answer is no JSON: {}", error.what())};
    }
}

#include "services/cloud/HttpCloudDatabase.h"

#include "engine/log/Log.h"

#include <QString>
#include <QUrl>

#include <fmt/format.h>

#include <algorithm>

namespace {

constexpr int HTTP_OK = 200;
constexpr int HTTP_NO_CONTENT = 204;
constexpr int HTTP_BAD_REQUEST = 400;
constexpr int HTTP_UNAUTHORIZED = 401;
constexpr int HTTP_FORBIDDEN = 403;
constexpr char PLAYERS_PATH[] = "users/";

std::string Encoded(const std::string& text, const QByteArray& keptAsTheyAre = {})
{
    return QUrl::toPercentEncoding(QString::fromStdString(text), keptAsTheyAre).toStdString();
}

// The service says why in {"error": "..."}; some other server in between may answer with a page, which may
// quote the request. The token goes before the line is cut, which could leave a piece of it.
std::string Reason(const std::string& refusal, const std::string& token)
{
    std::string reason = refusal;
    try {
        const CloudJson::Json answer = CloudJson::Parse(refusal);
        if (const CloudJson::Json& error = CloudJson::Member(answer, "error"); error.is_string())
            reason = error.get<std::string>();
    } catch (const std::exception&) {
    }
    if (!token.empty())
        for (const std::string& secret : {token, Encoded(token)})
            for (std::size_t at = reason.find(secret); at != std::string::npos;
                 at = reason.find(secret, at + 3))
                reason.replace(at, secret.size(), "...");
    return Log::Outside(reason);
}

// The first line of an answer that a host other than the service gave (a captive portal, a proxy).
std::string Quote(const std::string& body, const std::string& token)
{
    const std::string line = Reason(body.substr(0, body.find('\n')), token);
    return line.empty() ? "nothing" : line;
}

} // namespace

HttpCloudDatabase::HttpCloudDatabase(StartPatience& patience, MainThreadDispatcher& dispatcher,
                                     const std::string& host, std::string token,
                                     std::chrono::milliseconds timeLimit)
    : patience(patience), dispatcher(dispatcher), token(std::move(token)), timeLimit(timeLimit)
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
    ForgetLanded(path);
    const bool isOrdered = query && !unordered.contains(path);
    std::vector<std::pair<const char*, std::string>> parameters;
    if (isOrdered)
        parameters = {{"orderBy", CloudJson::Dump(query->orderBy)},
                      {"limitToFirst", std::to_string(query->limitToFirst)}};
    Ask(Request(path, std::move(parameters)),
        [this, path, query, isOrdered, onAnswer = std::move(onAnswer)](const HttpResponse& response) mutable {
            // Unless its rules index the child, a hosted service refuses to order by it. The device
            // orders what it gets in any case.
            if (isOrdered && response.status == HTTP_BAD_REQUEST) {
                Log::Warning(fmt::format("The cloud does not order {} by {}, so all of it is read: {}", path,
                                         query->orderBy, Explanation(response)));
                unordered.insert(path);
                return Fetch(path, query, std::move(onAnswer));
            }
            TellRefusal(path, response);
            onAnswer(ReadAnswer(response, false));
        });
}

void HttpCloudDatabase::Store(const std::string& path, CloudJson::Json value, Callback onAnswer)
{
    if (writes.empty())
        dispatcher.Enqueue(lifetime.Guard([this] { SendWrites(); }));
    writes.push_back({path, std::move(value), std::move(onAnswer)});
}

std::vector<HttpCloudDatabase::Write> HttpCloudDatabase::OneWrite(Write write)
{
    std::vector<Write> writes;
    writes.push_back(std::move(write));
    return writes;
}

void HttpCloudDatabase::SendWrites()
{
    // By the path of each node that a write changes, relative to the root.
    std::vector<std::pair<std::string, CloudJson::Json>> changes;
    for (Write& write : writes) {
        const auto known = landed.find(write.path);
        // A member that is gone would need a null, which the cloud's JSON does not carry.
        const bool isWhole =
            known == landed.end() || !known->second.first.is_object() || !write.value.is_object() ||
            known->second.second >= CHANGES_BETWEEN_WHOLE_WRITES ||
            std::ranges::any_of(known->second.first.items(),
                                [&](const auto& member) { return !write.value.contains(member.key()); });
        if (isWhole) {
            changes.emplace_back(write.path, write.value);
            continue;
        }
        write.changes = known->second.second + 1;
        const CloudJson::Json& old = known->second.first;
        for (const auto& [key, member] : write.value.items())
            if (const auto before = old.find(key); before == old.end() || *before != member)
                changes.emplace_back(write.path + '/' + key, member);
    }

    if (changes.empty()) {
        // The cloud has it all already.
        for (Write& write : std::exchange(writes, {}))
            dispatcher.Enqueue([onAnswer = std::move(write.onAnswer)] { onAnswer({}); });
        return;
    }

    // The node above all that changes, which none of them is.
    std::string above = changes.empty() ? "" : changes.front().first;
    for (const auto& [path, value] : changes)
        while (!above.empty() && path != above && !path.starts_with(above + '/'))
            above.erase(above.rfind('/') == std::string::npos ? 0 : above.rfind('/'));
    const bool isWhole =
        std::ranges::any_of(changes, [&](const auto& change) { return change.first == above; });
    if (changes.size() == 1)
        return Send(above, changes.front().second, false, std::exchange(writes, {}));
    if (isWhole) {
        for (Write& write : std::exchange(writes, {})) {
            const std::string path = write.path;
            const CloudJson::Json value = write.value;
            Send(path, value, false, OneWrite(std::move(write)));
        }
        return;
    }
    CloudJson::Json members = CloudJson::Json::object();
    for (auto& [path, value] : changes)
        members[path.substr(above.empty() ? 0 : above.size() + 1)] = std::move(value);
    Send(above, members, true, std::exchange(writes, {}));
}

// A write that fails, given up for the start or timed out among them, counts as not landed, so the next one
// of its node goes whole. Its request was aborted before that next one is sent, since CloudDatabase::Put
// keeps one write of a node under way; but aborting does not unsend it. A service that has it already may
// still apply it, and a host in between that holds it may pass it on later, after the next write: the device
// cannot know whether, nor when, it lands. A node that goes whole now and then mends such a late landing.
void HttpCloudDatabase::Send(const std::string& path, const CloudJson::Json& body, bool isPatch,
                             std::vector<Write> sent)
{
    for (const Write& write : sent)
        landed.erase(write.path);
    // The service would otherwise send the whole document back.
    HttpRequest request = Request(path, {{"print", "silent"}});
    request.body = CloudJson::Dump(body);
    request.isPatch = isPatch;
    Ask(std::move(request), [this, path, sent = std::move(sent)](const HttpResponse& response) {
        TellRefusal(sent.empty() ? path : sent.front().path, response);
        const CloudAnswer answer = ReadAnswer(response, true);
        for (const Write& write : sent) {
            if (answer.Succeeded())
                landed[write.path] = {write.value, write.changes};
            Log::Attempt([&] { write.onAnswer(answer); });
        }
    });
}

void HttpCloudDatabase::Ask(HttpRequest request, std::function<void(const HttpResponse&)> onResponse)
{
    patience.Send(std::move(request), lifetime.Guard(std::move(onResponse)));
}

void HttpCloudDatabase::ForgetLanded(const std::string& path)
{
    std::erase_if(landed, [&](const auto& known) {
        const std::string& other = known.first;
        return other == path || other.starts_with(path + '/') || path.starts_with(other + '/') ||
               path.empty();
    });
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

std::string HttpCloudDatabase::Explanation(const HttpResponse& response) const
{
    return Reason(response.refusal, token);
}

std::string HttpCloudDatabase::Explained(const HttpResponse& response) const
{
    const std::string reason = Explanation(response);
    return reason.empty() ? response.error : response.error + " " + reason;
}

// A service answers a token that it cannot take and one that its rules refuse alike, with 401; only what it
// says tells them apart. Its rules give a player's node to that player's credential alone.
void HttpCloudDatabase::TellRefusal(const std::string& path, const HttpResponse& response)
{
    if (response.status != HTTP_UNAUTHORIZED && response.status != HTTP_FORBIDDEN)
        return;
    const bool isPermission =
        QString::fromStdString(Explanation(response)).contains("permission", Qt::CaseInsensitive);
    if (isPermission && !token.empty() && path.starts_with(PLAYERS_PATH)) {
        const std::string node = path.substr(0, path.find('/', sizeof(PLAYERS_PATH) - 1));
        if (!std::exchange(isPlayerNodeRefusalTold, true))
            Log::Error(
                fmt::format("The cloud refuses this player's node {}: its rules keep it from the token that "
                            "cloud_token gives, as they do when the token is another player's. "
                            "docs/live-operations.md says why.",
                            node));
        return;
    }
    if (response.status == HTTP_UNAUTHORIZED && !std::exchange(isTokenRefusalTold, true))
        Log::Error(token.empty() ? "The cloud asks for a token: set cloud_token."
                                 : "The cloud refuses the token that cloud_token gives.");
}

CloudAnswer HttpCloudDatabase::ReadAnswer(const HttpResponse& response, bool isWrite)
{
    if (response.timedOut && !isWrite)
        return {.error = "Database get value request timed out."};
    if (response.givenUp)
        return {.error = "Given up for the start, since the network gave no answer in time."};
    if (!response.Succeeded())
        return {.error = Explained(response)};
    // Only the service's own answer tells that a write has landed: nothing for a silent write, or the JSON of
    // what was written. Any other 2xx, such as a portal's page, came from a host in between.
    if (isWrite && response.status == HTTP_NO_CONTENT && response.body.empty())
        return {};
    if (response.status == HTTP_OK)
        try {
            CloudJson::Json value = CloudJson::Parse(response.body);
            return {.value = isWrite ? CloudJson::Json() : std::move(value)};
        } catch (const std::invalid_argument&) {
        }
    return {.error = fmt::format("The cloud's answer is not the service's: HTTP status {}, {}",
                                 response.status, Quote(response.body, token))};
}

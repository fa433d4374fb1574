#include "services/cloud/HttpCloudDatabase.h"

#include "engine/log/Log.h"
#include "services/cloud/SafeName.h"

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

// The service's own bound, which counts a "/" before every name.
std::size_t KeyPathBytes(const std::string& path, const CloudJson::Json& value = {})
{
    return 1 + path.size() + CloudJson::LongestMemberPath(value);
}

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

bool IsRefusal(const CloudJson::Json& answer)
{
    return answer.is_object() && answer.size() == 1 && CloudJson::Member(answer, "error").is_string();
}

// The first line of an answer that a host other than the service gave (a captive portal, a proxy).
std::string Quote(const std::string& body, const std::string& token)
{
    const std::string line = Reason(body.substr(0, body.find('\n')), token);
    return line.empty() ? "nothing" : line;
}

// As the service keeps a tree: numbers as doubles, without nulls and empty members, a list as an object keyed
// by index, in no order.
nlohmann::json AsStored(const nlohmann::json& json)
{
    if (json.is_number())
        return json.get<double>();
    if (!json.is_structured())
        return json;
    nlohmann::json members = nlohmann::json::object();
    std::size_t index = 0;
    for (auto member = json.begin(); member != json.end(); ++member, ++index)
        if (nlohmann::json stored = AsStored(*member); !stored.is_null())
            members[json.is_array() ? std::to_string(index) : member.key()] = std::move(stored);
    return members.empty() ? nlohmann::json() : members;
}

// An update's members are named by their paths below its node.
nlohmann::json AsTree(const nlohmann::json& members)
{
    nlohmann::json tree = nlohmann::json::object();
    for (const auto& [path, value] : members.items()) {
        nlohmann::json* node = &tree;
        for (std::size_t begin = 0, end = 0; end != std::string::npos; begin = end + 1) {
            end = path.find('/', begin);
            node = &(*node)[path.substr(begin, end == std::string::npos ? end : end - begin)];
        }
        *node = value;
    }
    return tree;
}

// Whether the service gave back what was written, which it does when it was not asked to be silent.
bool GivesBack(const std::string& answer, const CloudJson::Json& written, bool isPatch)
{
    try {
        // Refuses what is nested too deeply before the plain reader sees it.
        CloudJson::Parse(answer);
    } catch (const std::invalid_argument&) {
        return false;
    }
    const nlohmann::json given = nlohmann::json::parse(answer, nullptr, false);
    const nlohmann::json sent = nlohmann::json::parse(CloudJson::Dump(written), nullptr, false);
    if (given.is_discarded() || sent.is_discarded())
        return false;
    try {
        if (isPatch)
            return given.is_object() && AsStored(AsTree(given)) == AsStored(AsTree(sent));
        return AsStored(given) == AsStored(sent);
    } catch (const nlohmann::json::exception&) {
        // Members whose paths overlap, as no update has.
        return false;
    }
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
    if (KeyPathBytes(path) > SafeName::MAX_KEY_PATH_BYTES)
        return dispatcher.Enqueue(
            [onAnswer = std::move(onAnswer), error = TooLong(path, {})] { onAnswer({.error = error}); });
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
            onAnswer(ReadAnswer(response, nullptr, false));
        });
}

void HttpCloudDatabase::Store(const std::string& path, CloudJson::Json value, Callback onAnswer)
{
    // The service would refuse it, and with it every write that it joined.
    if (KeyPathBytes(path, value) > SafeName::MAX_KEY_PATH_BYTES)
        return dispatcher.Enqueue(
            [onAnswer = std::move(onAnswer), error = TooLong(path, value)] { onAnswer({.error = error}); });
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
    std::vector<Write> joined;
    for (Write& write : std::exchange(writes, {})) {
        if (apart.contains(write.path))
            SendJoined(OneWrite(std::move(write)));
        else
            joined.push_back(std::move(write));
    }
    if (!joined.empty())
        SendJoined(std::move(joined));
}

void HttpCloudDatabase::SendJoined(std::vector<Write> batch)
{
    // By the path of each node that a write changes, relative to the root.
    std::vector<std::pair<std::string, CloudJson::Json>> changes;
    for (Write& write : batch) {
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
        for (Write& write : std::exchange(batch, {}))
            dispatcher.Enqueue([onAnswer = std::move(write.onAnswer)] { onAnswer({}); });
        return;
    }

    // The node above all that changes, which none of them is.
    std::string above = changes.front().first;
    for (const auto& [path, value] : changes)
        while (!above.empty() && path != above && !path.starts_with(above + '/'))
            above.erase(above.rfind('/') == std::string::npos ? 0 : above.rfind('/'));
    const bool isWhole =
        std::ranges::any_of(changes, [&](const auto& change) { return change.first == above; });
    if (changes.size() == 1)
        return Send(above, changes.front().second, false, std::exchange(batch, {}));
    if (isWhole) {
        for (Write& write : std::exchange(batch, {})) {
            const std::string path = write.path;
            const CloudJson::Json value = write.value;
            Send(path, value, false, OneWrite(std::move(write)));
        }
        return;
    }
    CloudJson::Json members = CloudJson::Json::object();
    for (auto& [path, value] : changes)
        members[path.substr(above.empty() ? 0 : above.size() + 1)] = std::move(value);
    Send(above, members, true, std::exchange(batch, {}));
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
    Ask(std::move(request), [this, path, body, isPatch,
                             sent = std::move(sent)](const HttpResponse& response) {
        TellRefusal(sent.empty() ? path : sent.front().path, response);
        const CloudAnswer answer = ReadAnswer(response, &body, isPatch);
        // The service refuses all of an update for one of its writes, which may be refused for good.
        if (!answer.Succeeded() && response.status >= HTTP_BAD_REQUEST && sent.size() > 1) {
            for (const Write& write : sent)
                apart.insert(write.path);
            Log::Warning(fmt::format("The cloud refuses a joint write of {} nodes, so each goes alone: {}",
                                     sent.size(), answer.error));
            for (const Write& write : sent)
                SendJoined(OneWrite(write));
            return;
        }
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

std::string HttpCloudDatabase::TooLong(const std::string& path, const CloudJson::Json& value)
{
    return fmt::format("The cloud takes key paths of {} bytes at most, and this one would have {}: {}",
                       SafeName::MAX_KEY_PATH_BYTES, KeyPathBytes(path, value), Log::Outside(path));
}

CloudAnswer HttpCloudDatabase::ReadAnswer(const HttpResponse& response, const CloudJson::Json* written,
                                          bool isPatch)
{
    const bool isWrite = written != nullptr;
    if (response.timedOut && !isWrite)
        return {.error = "Database get value request timed out."};
    if (response.givenUp)
        return {.error = "Given up for the start, since the network gave no answer in time."};
    if (!response.Succeeded())
        return {.error = Explained(response)};
    // Only the service's own answer tells that a write has landed: nothing for a silent write, or the JSON of
    // what was written. Any other 2xx, such as a portal's page or a gateway's {"error": ...}, came from a
    // host in between.
    if (isWrite && response.status == HTTP_NO_CONTENT && response.body.empty())
        return {};
    if (isWrite && response.status == HTTP_OK && GivesBack(response.body, *written, isPatch))
        return {};
    if (!isWrite && response.status == HTTP_OK)
        try {
            // The service says why only beside a failure's status, and no document of the game is that alone.
            if (CloudJson::Json value = CloudJson::Parse(response.body); !IsRefusal(value))
                return {.value = std::move(value)};
        } catch (const std::invalid_argument&) {
        }
    return {.error = fmt::format("The cloud's answer is not the service's: HTTP status {}, {}",
                                 response.status, Quote(response.body, token))};
}

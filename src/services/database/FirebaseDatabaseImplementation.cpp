#include "services/database/FirebaseDatabaseImplementation.h"

#include "engine/files/Files.h"
#include "engine/log/Log.h"
#include "engine/scene/Property.h"
#include "services/cloud/SafeName.h"

namespace {

constexpr const char* USER_PLACEHOLDER = "{user}";
constexpr std::string_view ON_NOTHING_MARK = "on nothing";

bool IsPlayersPath(std::string_view dataPath)
{
    return dataPath.find(USER_PLACEHOLDER) != dataPath.npos;
}

// A document that cannot be read counts as absent.
bool Succeeds(const std::function<void()>& reading)
{
    try {
        reading();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

// The service may give the members in another order.
bool IsSame(const CloudJson::Json& one, const CloudJson::Json& other)
{
    const auto unordered = [](const CloudJson::Json& json) {
        return nlohmann::json::parse(CloudJson::Dump(json));
    };
    return unordered(one) == unordered(other);
}

} // namespace

FirebaseDatabaseImplementation::FirebaseDatabaseImplementation(
    CloudDatabase& cloud, const StringEncryption& cipher, MainThreadDispatcher& dispatcher,
    const Clock& clock, const std::filesystem::path& dataFolder, Scheduler schedule)
    : cloud(cloud), cipher(cipher), dispatcher(dispatcher), clock(clock),
      devicePath(dataFolder / "data_cache"), schedule(std::move(schedule))
{
}

void FirebaseDatabaseImplementation::SetUserId(std::string id)
{
    userId = std::move(id);
    pathsRead.clear();
    // Another player's documents wait, unsent, for their next start.
    unanswered.clear();
    writesFailed.clear();
}

void FirebaseDatabaseImplementation::FetchData(std::string_view dataPath, Reader read,
                                               std::function<void()> onDone, std::function<void()> onChanged)
{
    const std::optional<std::string> path = Resolve(dataPath);
    if (!path) {
        ReadCachedData(dataPath, read);
        dispatcher.Enqueue(std::move(onDone));
        return;
    }
    cloud.Get(*path, lifetime.Guard([this, path = *path, isPlayers = IsPlayersPath(dataPath), read, onDone,
                                     onChanged](const CloudAnswer& answer) {
        if (!answer.Succeeded()) {
            const std::optional<Json> cached = GetCachedData(path);
            if (cached)
                Succeeds([&] { read(*cached); });
            if (isPlayers) {
                unanswered[path] = {read, onChanged, cached, ++retryRequests};
                ScheduleRetry();
            }
            return onDone();
        }
        // A late answer to an earlier read would only come after this one.
        unanswered.erase(path);
        const bool isMissing = answer.value.is_null();
        // For a reader that cannot join: the device's write was made after what the cloud holds.
        const Unsent unsent = GetUnsent(path);
        const bool isCacheNewer =
            unsent == Unsent::ON_CLOUD_COPY || (unsent == Unsent::ON_NOTHING && isMissing);
        pathsRead.insert(path);
        // Unsent is not newer: another device may have written since. The reader takes the cloud's copy and
        // then the device's, for its owner to join the two and write that; until it does, the device keeps
        // its own.
        if (const std::optional<Json> cached =
                onChanged && unsent != Unsent::NONE && !isMissing ? GetCachedData(path) : std::nullopt;
            cached && !IsSame(answer.value, *cached) && Succeeds([&] { read(answer.value); })) {
            onDone();
            if (Succeeds([&] { read(*cached); }))
                onChanged();
            return;
        }
        if (const std::optional<Json> cached = isCacheNewer ? GetCachedData(path) : std::nullopt;
            cached && Succeeds([&] { read(*cached); })) {
            Send(path, *cached, {});
            return onDone();
        }
        if (!isMissing && Succeeds([&] { read(answer.value); })) {
            SetCachedData(path, answer.value);
            SetUnsent(path, Unsent::NONE);
        } else {
            ReadCachedData(path, read);
            // The game writes no other document, so only a player's is replaced.
            if (!isMissing && isPlayers)
                TellUnusable(path);
            if (!isMissing && unsent != Unsent::NONE)
                SendCachedData(path);
        }
        onDone();
    }));
}

void FirebaseDatabaseImplementation::SetData(std::string_view dataPath, const Json& document,
                                             std::function<void()> onDone)
{
    const std::optional<std::string> path = Resolve(dataPath);
    if (!path) {
        SetCachedData(dataPath, document);
        dispatcher.Enqueue(std::move(onDone));
        return;
    }
    const bool mayReplaceCloud = !IsPlayersPath(dataPath) || pathsRead.contains(*path);
    // A copy on the device that is not marked came from the cloud, or reached it.
    Unsent unsent = GetUnsent(*path);
    if (mayReplaceCloud || (unsent == Unsent::NONE && exists(CombinePath(*path))))
        unsent = Unsent::ON_CLOUD_COPY;
    else if (unsent == Unsent::NONE)
        unsent = Unsent::ON_NOTHING;
    SetCachedData(*path, document);
    SetUnsent(*path, unsent);
    if (mayReplaceCloud)
        Send(*path, document, std::move(onDone));
    else
        dispatcher.Enqueue(std::move(onDone));
}

void FirebaseDatabaseImplementation::Send(const std::string& path, const Json& document,
                                          std::function<void()> onDone)
{
    const int write = ++writesSent[path];
    writesFailed.erase(path);
    cloud.Put(path, document, lifetime.Guard([this, path, write, onDone](const CloudAnswer& answer) {
        // The device's copy stands in, and goes again later; only the log learns of it.
        const std::string kind = "[DATABASE] Failed to save " + path + " to cloud.";
        if (!answer.Succeeded())
            failures.Failed(kind, answer.error, clock.UtcNow());
        else
            failures.Succeeded(kind, clock.UtcNow());
        const bool isLatest = writesSent[path] == write;
        if (isLatest && answer.Succeeded()) {
            SetUnsent(path, Unsent::NONE);
        } else if (isLatest && pathsRead.contains(path)) {
            writesFailed.insert(path);
            ScheduleRetry();
        }
        if (onDone)
            onDone();
    }));
}

void FirebaseDatabaseImplementation::SendCachedData(const std::string& path)
{
    if (const std::optional<Json> cached = GetCachedData(path))
        Send(path, *cached, {});
}

void FirebaseDatabaseImplementation::TellUnusable(const std::string& path) const
{
    Log::Warning("[DATABASE] The cloud's " + Log::Outside(path) +
                 " cannot be read, so this device's copy replaces it.");
}

void FirebaseDatabaseImplementation::SettleLateAnswer(const std::string& path, const CloudAnswer& answer)
{
    const auto found = unanswered.find(path);
    if (found == unanswered.end())
        return;
    if (!answer.Succeeded())
        return ScheduleRetry();
    const Unanswered late = std::move(found->second);
    unanswered.erase(found);
    Log::Info("[DATABASE] " + Log::Outside(path) + " is read from the cloud at last.");
    const bool isUnchanged =
        answer.value.is_null() || (late.deviceCopy && IsSame(answer.value, *late.deviceCopy));
    if (isUnchanged || !Succeeds([&] { late.read(answer.value); })) {
        // What this run began with is what the cloud holds, or as good as nothing.
        if (!isUnchanged)
            TellUnusable(path);
        pathsRead.insert(path);
        if (GetUnsent(path) != Unsent::NONE)
            SendCachedData(path);
        return;
    }
    // Another device's copy. The device's own is not sent over it unseen: its owner adds what this run made
    // to what it now has, and writes that. Until it does, the device keeps its copy and its mark, so that an
    // owner that is gone loses nothing.
    if (!late.onChanged)
        return;
    pathsRead.insert(path);
    late.onChanged();
}

void FirebaseDatabaseImplementation::ScheduleRetry()
{
    if (isRetryScheduled)
        return;
    isRetryScheduled = true;
    schedule(pauses.Next(), lifetime.Guard([this] {
        isRetryScheduled = false;
        Retry();
    }));
}

void FirebaseDatabaseImplementation::Retry()
{
    if (unanswered.empty() && writesFailed.empty()) {
        pauses = {};
        return;
    }
    for (const auto& read : unanswered)
        cloud.Get(read.first, lifetime.Guard([this, path = read.first,
                                              request = read.second.request](const CloudAnswer& answer) {
            // Not one of a player who has signed out meanwhile.
            if (const auto found = unanswered.find(path);
                found != unanswered.end() && found->second.request == request)
                SettleLateAnswer(path, answer);
        }));
    const std::set<std::string> failed = std::exchange(writesFailed, {});
    for (const std::string& path : failed)
        if (GetUnsent(path) != Unsent::NONE)
            SendCachedData(path);
    // Ends the pauses once all has been answered; a failure meanwhile has scheduled the next try.
    ScheduleRetry();
}

std::optional<std::string> FirebaseDatabaseImplementation::Resolve(std::string_view dataPath) const
{
    if (IsPlayersPath(dataPath) && userId.empty())
        return std::nullopt;
    return ToQString(dataPath).replace(USER_PLACEHOLDER, ToQString(SafeName::ForNode(userId))).toStdString();
}

std::filesystem::path FirebaseDatabaseImplementation::CombinePath(std::string_view path) const
{
    const QString name =
        ToQString(path).replace('/', '_').remove("users_{user}_").remove("_{user}").remove("{user}");
    return devicePath / (name.toStdString() + ".bin");
}

std::optional<CloudJson::Json> FirebaseDatabaseImplementation::GetCachedData(std::string_view path) const
{
    std::optional<Json> document;
    if (const std::optional<std::string> cached = Files::Read(CombinePath(path)))
        Succeeds([&] { document = CloudJson::Parse(cipher.Decrypt(*cached)); });
    return document;
}

void FirebaseDatabaseImplementation::ReadCachedData(std::string_view path, const Reader& read) const
{
    if (const std::optional<Json> cached = GetCachedData(path))
        Succeeds([&] { read(*cached); });
}

void FirebaseDatabaseImplementation::SetCachedData(std::string_view path, const Json& document) const
{
    Log::Attempt([&] { Files::Replace(CombinePath(path), cipher.Crypt(CloudJson::Dump(document, true))); });
}

FirebaseDatabaseImplementation::Unsent
FirebaseDatabaseImplementation::GetUnsent(const std::string& path) const
{
    const std::optional<std::string> mark = Files::Read(UnsentMark(path));
    return !mark ? Unsent::NONE : *mark == ON_NOTHING_MARK ? Unsent::ON_NOTHING : Unsent::ON_CLOUD_COPY;
}

void FirebaseDatabaseImplementation::SetUnsent(const std::string& path, Unsent unsent) const
{
    if (unsent == Unsent::NONE) {
        std::error_code ignored;
        std::filesystem::remove(UnsentMark(path), ignored);
    } else {
        Log::Attempt([&] {
            Files::Replace(UnsentMark(path), unsent == Unsent::ON_NOTHING ? ON_NOTHING_MARK : "on copy");
        });
    }
}

std::filesystem::path FirebaseDatabaseImplementation::UnsentMark(std::string_view path) const
{
    return std::filesystem::path(CombinePath(path)).replace_extension(".unsent");
}

#include "services/database/FirebaseDatabaseImplementation.h"

#include "engine/files/Files.h"
#include "engine/log/Log.h"
#include "engine/scene/Property.h"
#include "services/cloud/SafeName.h"

namespace {

constexpr const char* USER_PLACEHOLDER = "{user}";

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

} // namespace

FirebaseDatabaseImplementation::FirebaseDatabaseImplementation(CloudDatabase& cloud,
                                                               const StringEncryption& cipher,
                                                               MainThreadDispatcher& dispatcher,
                                                               const std::filesystem::path& dataFolder)
    : cloud(cloud), cipher(cipher), dispatcher(dispatcher), devicePath(dataFolder / "data_cache")
{
}

void FirebaseDatabaseImplementation::SetUserId(std::string id)
{
    userId = std::move(id);
    pathsRead.clear();
}

void FirebaseDatabaseImplementation::FetchData(std::string_view dataPath, Reader read,
                                               std::function<void()> onDone)
{
    const std::optional<std::string> path = Resolve(dataPath);
    if (!path) {
        ReadCachedData(dataPath, read);
        dispatcher.Enqueue(std::move(onDone));
        return;
    }
    cloud.Get(*path, lifetime.Guard([this, path = *path, read, onDone](const CloudAnswer& answer) {
        const bool isMissing = answer.Succeeded() && answer.value.is_null();
        const bool isRead = !answer.value.is_null() && Succeeds([&] { read(answer.value); });
        if (isRead || isMissing)
            pathsRead.insert(path);
        if (isRead)
            SetCachedData(path, answer.value);
        else
            ReadCachedData(path, read);
        onDone();
    }));
}

void FirebaseDatabaseImplementation::SetData(std::string_view dataPath, const Json& document,
                                             std::function<void()> onDone)
{
    const std::optional<std::string> path = Resolve(dataPath);
    SetCachedData(path.value_or(std::string(dataPath)), document);
    if (path && (!IsPlayersPath(dataPath) || pathsRead.contains(*path)))
        cloud.Put(*path, document, [onDone = std::move(onDone)](const CloudAnswer&) { onDone(); });
    else
        dispatcher.Enqueue(std::move(onDone));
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

void FirebaseDatabaseImplementation::ReadCachedData(std::string_view path, const Reader& read) const
{
    if (const std::optional<std::string> cached = Files::Read(CombinePath(path)))
        Succeeds([&] { read(CloudJson::Parse(cipher.Decrypt(*cached))); });
}

void FirebaseDatabaseImplementation::SetCachedData(std::string_view path, const Json& document) const
{
    Log::Attempt([&] { Files::Replace(CombinePath(path), cipher.Crypt(CloudJson::Dump(document, true))); });
}

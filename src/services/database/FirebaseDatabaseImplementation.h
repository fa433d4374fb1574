#pragma once

#include "engine/events/MainThreadDispatcher.h"
#include "services/cipher/StringEncryption.h"
#include "services/cloud/CloudDatabase.h"

#include <filesystem>
#include <set>

// Documents in the cloud, each with an enciphered copy on the device that stands in when the cloud cannot. A
// path may hold "{user}"; while nobody is signed in, such a document lives on the device alone.
class FirebaseDatabaseImplementation {
public:
    using Json = CloudJson::Json;
    // Takes a document in, or throws if it is not one of its kind.
    using Reader = std::function<void(const Json&)>;

    FirebaseDatabaseImplementation(CloudDatabase& cloud, const StringEncryption& cipher,
                                   MainThreadDispatcher& dispatcher, const std::filesystem::path& dataFolder);

    // Empty while nobody is signed in.
    const std::string& UserId() const { return userId; }
    void SetUserId(std::string id);

    // Offers the reader the cloud's document, or else the device's, and then calls back.
    void FetchData(std::string_view dataPath, Reader read, std::function<void()> onDone);

    // A player's document goes to the cloud only once it has been read there, or found missing, since the
    // player signed in: otherwise this could destroy what another device wrote.
    void SetData(std::string_view dataPath, const Json& document, std::function<void()> onDone);

private:
    // Nothing for a player's path while nobody is signed in.
    std::optional<std::string> Resolve(std::string_view dataPath) const;
    std::filesystem::path CombinePath(std::string_view path) const;
    void ReadCachedData(std::string_view path, const Reader& read) const;
    void SetCachedData(std::string_view path, const Json& document) const;

    CloudDatabase& cloud;
    const StringEncryption& cipher;
    MainThreadDispatcher& dispatcher;
    std::filesystem::path devicePath;
    std::string userId;
    std::set<std::string> pathsRead;
    Lifetime lifetime;
};

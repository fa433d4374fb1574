#pragma once

#include "engine/events/MainThreadDispatcher.h"
#include "engine/log/FailureLog.h"
#include "engine/time/Clock.h"
#include "engine/time/RetryPauses.h"
#include "services/cipher/StringEncryption.h"
#include "services/cloud/CloudDatabase.h"

#include <filesystem>
#include <map>
#include <set>

// Documents in the cloud, each with an enciphered copy on the device that stands in when the cloud cannot. A
// path may hold "{user}"; while nobody is signed in, such a document lives on the device alone.
class FirebaseDatabaseImplementation {
public:
    using Json = CloudJson::Json;
    // Takes a document in, or throws if it is not one of its kind.
    using Reader = std::function<void(const Json&)>;
    // Runs the action after the pause, in a later frame, unless the game ends first.
    using Scheduler = std::function<void(std::chrono::seconds pause, std::function<void()> action)>;

    FirebaseDatabaseImplementation(CloudDatabase& cloud, const StringEncryption& cipher,
                                   MainThreadDispatcher& dispatcher, const Clock& clock,
                                   const std::filesystem::path& dataFolder, Scheduler schedule);

    // Empty while nobody is signed in.
    const std::string& UserId() const { return userId; }
    void SetUserId(std::string id);

    // Offers the reader the cloud's document, or else the device's, and then calls back. A player's document
    // whose read got no answer is read again in the background, with growing pauses, until one is answered.
    // The answer is settled as if it had come in time, except that a copy that this device has not seen is
    // never replaced by the device's: the reader takes it and onChanged is called, so that its owner can add
    // what it holds; without onChanged, the device keeps its copy, unsent, for the next start to settle. So
    // too in time, while the device holds a write that the cloud lacks: the reader takes the cloud's copy,
    // the callback is called, and then the reader takes the device's and onChanged is called, unless the two
    // are the same. An owner that follows a document joins what onChanged brings to what it has, and writes
    // that.
    void FetchData(std::string_view dataPath, Reader read, std::function<void()> onDone,
                   std::function<void()> onChanged = {});

    // A player's document goes to the cloud only once it has been read there, or found missing, since the
    // player signed in: otherwise this could destroy what another device wrote. A write that does not reach
    // the cloud is kept on the device, and joined with the cloud's at the next read by the reader's owner; a
    // reader without onChanged has its copy replace the cloud's if it was made on a copy of it. So a purchase
    // made offline is not undone. A write that failed goes again, whole, in the background.
    void SetData(std::string_view dataPath, const Json& document, std::function<void()> onDone);

private:
    // How the device's copy stands while it holds a write that the cloud lacks. Kept beside the copy, so that
    // it outlasts the run.
    enum class Unsent { NONE, ON_CLOUD_COPY, ON_NOTHING };

    // A read of a player's document that got no answer.
    struct Unanswered {
        Reader read;
        std::function<void()> onChanged;
        // What the device held when the read was given up; nothing when it held no readable copy.
        std::optional<Json> deviceCopy;
        int request = 0;
    };

    // Nothing for a player's path while nobody is signed in.
    std::optional<std::string> Resolve(std::string_view dataPath) const;
    std::filesystem::path CombinePath(std::string_view path) const;
    // Nothing when the device has no readable copy.
    std::optional<Json> GetCachedData(std::string_view path) const;
    void ReadCachedData(std::string_view path, const Reader& read) const;
    void SetCachedData(std::string_view path, const Json& document) const;
    void Send(const std::string& path, const Json& document, std::function<void()> onDone);
    void SendCachedData(const std::string& path);
    void TellUnusable(const std::string& path) const;
    void SettleLateAnswer(const std::string& path, const CloudAnswer& answer);
    void ScheduleRetry();
    void Retry();
    Unsent GetUnsent(const std::string& path) const;
    void SetUnsent(const std::string& path, Unsent unsent) const;
    std::filesystem::path UnsentMark(std::string_view path) const;

    CloudDatabase& cloud;
    const StringEncryption& cipher;
    MainThreadDispatcher& dispatcher;
    const Clock& clock;
    std::filesystem::path devicePath;
    std::string userId;
    std::set<std::string> pathsRead;
    // Of each path, the latest write sent, whose answer alone tells that the cloud has caught up.
    std::map<std::string, int> writesSent;
    std::map<std::string, Unanswered> unanswered;
    // Paths whose latest write failed, whose device copy is still unsent.
    std::set<std::string> writesFailed;
    Scheduler schedule;
    RetryPauses pauses;
    bool isRetryScheduled = false;
    int retryRequests = 0;
    FailureLog failures;
    Lifetime lifetime;
};

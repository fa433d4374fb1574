#pragma once

#include "engine/events/Lifetime.h"
#include "services/cloud/CloudJson.h"

#include <chrono>
#include <functional>
#include <map>
#include <optional>

struct CloudAnswer {
    bool Succeeded() const { return error.empty(); }

    // Null for a node that does not exist, which is no failure.
    CloudJson::Json value;
    std::string error;
};

// The first members of a node, in the order of one of their children.
struct CloudQuery {
    std::string orderBy;
    std::size_t limitToFirst = 0;
};

// A tree of JSON, addressed by names joined with "/". An id that came from outside is checked with
// SafeName::IsNodeName, or passed through SafeName::ForNode. No call blocks, and
// each ends in exactly one callback, on the main thread and in a later frame.
class CloudDatabase {
public:
    using Callback = std::function<void(CloudAnswer)>;

    static constexpr std::chrono::milliseconds TIMEOUT{10'000};

    virtual ~CloudDatabase() = default;

    void Get(const std::string& path, Callback onAnswer);
    void Query(const std::string& path, const CloudQuery& query, Callback onAnswer);

    // Replaces the node. While one write of a node is under way, only the latest of those that follow is
    // kept, so an older value never lands after a newer one. A write that was dropped shares its successor's
    // answer.
    void Put(const std::string& path, CloudJson::Json value, Callback onAnswer = {});

    // A remote database is not trusted to name files on this device.
    virtual bool IsRemote() const = 0;

protected:
    // The query is only a hint, to save traffic.
    virtual void Fetch(const std::string& path, const std::optional<CloudQuery>& query,
                       Callback onAnswer) = 0;
    virtual void Store(const std::string& path, CloudJson::Json value, Callback onAnswer) = 0;

private:
    struct WaitingWrite {
        std::optional<CloudJson::Json> value;
        std::vector<Callback> callbacks;
    };

    void SendWaitingWrite(const std::string& path);

    // Has an entry for each node with a write under way.
    std::map<std::string, WaitingWrite> writes;
    Lifetime lifetime;
};

#pragma once

#include "engine/events/MainThreadDispatcher.h"
#include "engine/time/Time.h"
#include "engine/work/Worker.h"
#include "services/cloud/CloudDatabase.h"
#include "services/cloud/JsonTree.h"

// The cloud as a folder on this machine, which several games may share.
//
// At its first use it is filled from the JSON files in the seed folder. Each maps paths to their values, in
// which the text "{now}" or "{now+14d}" stands for that moment in Unix seconds.
class EmbeddedCloudDatabase : public CloudDatabase {
public:
    EmbeddedCloudDatabase(std::filesystem::path folder, std::filesystem::path seedFolder, DateTime now,
                          MainThreadDispatcher& dispatcher, const BackgroundWork& background);

    bool IsRemote() const override { return false; }

private:
    void Fetch(const std::string& path, const std::optional<CloudQuery>& query, Callback onAnswer) override;
    void Store(const std::string& path, CloudJson::Json value, Callback onAnswer) override;

    void Run(std::function<CloudJson::Json(JsonTree&)> work, Callback onAnswer);
    JsonTree& OpenTree();

    const std::filesystem::path folder;
    const std::filesystem::path seedFolder;
    const DateTime now;
    MainThreadDispatcher& dispatcher;
    // Touched only by the worker, which therefore ends first.
    std::optional<JsonTree> tree;
    Worker worker;
};

/*
 * Answers reads and writes from a JSON tree in a local folder. Fetch and Store wrap their work in
 * a function for Run, which carries it out on the worker and returns the answer to the main thread
 * through the dispatcher. The first request opens the tree and seeds it, also on the worker.
 */
#include "services/cloud/EmbeddedCloudDatabase.h"

#include <fstream>

using CloudJson::Json;

namespace {

void FillInMoments(Json& node, DateTime now)
{
    if (node.is_structured()) {
        for (Json& member : node)
            FillInMoments(member, now);
    } else if (node.is_string() && node.get_ref<std::string&>().starts_with("{now")) {
        // "{now+14d}" leaves "+14d}", of which std::stoi reads 14 and stops at the "d"; "{now}"
        // leaves just "}". Without a number it throws, which fails the request.
        const std::string offset = node.get<std::string>().substr(std::string_view("{now").size());
        const std::chrono::days days(offset == "}" ? 0 : std::stoi(offset));
        node = std::chrono::floor<std::chrono::seconds>(now + days - UNIX_EPOCH).count();
    }
}

} // namespace

EmbeddedCloudDatabase::EmbeddedCloudDatabase(std::filesystem::path folder, std::filesystem::path seedFolder,
                                             DateTime now, MainThreadDispatcher& dispatcher,
                                             const BackgroundWork& background)
    : folder(std::move(folder)), seedFolder(std::move(seedFolder)), now(now), dispatcher(dispatcher),
      worker(background)
{
}

void EmbeddedCloudDatabase::Fetch(const std::string& path, const std::optional<CloudQuery>&,
                                  Callback onAnswer)
{
    // The query is left out, since CloudDatabase::Query orders and cuts the answer itself.
    Run([path](JsonTree& opened) { return opened.Read(path); }, std::move(onAnswer));
}

void EmbeddedCloudDatabase::Store(const std::string& path, Json value, Callback onAnswer)
{
    Run(
        [path, value = std::move(value)](JsonTree& opened) {
            opened.Write(path, value);
            return Json();
        },
        std::move(onAnswer));
}

void EmbeddedCloudDatabase::Run(std::function<Json(JsonTree&)> work, Callback onAnswer)
{
    worker.Post([this, work = std::move(work), onAnswer = std::move(onAnswer)]() mutable {
        CloudAnswer answer;
        // Covers opening the tree as well as the work, so a failure of either reaches the callback
        // as an error text.
        try {
            answer.value = work(OpenTree());
        } catch (const std::exception& error) {
            answer.error = error.what();
        }
        dispatcher.Enqueue([onAnswer = std::move(onAnswer), answer = std::move(answer)]() mutable {
            onAnswer(std::move(answer));
        });
    });
}

JsonTree& EmbeddedCloudDatabase::OpenTree()
{
    if (tree)
        return *tree;
    std::filesystem::create_directories(folder);
    JsonTree opened(folder / "cloud.db");
    // With an error code, a missing seed folder gives an empty iteration and no exception.
    std::error_code mayBeAbsent;
    for (const auto& file : std::filesystem::directory_iterator(seedFolder, mayBeAbsent)) {
        std::ifstream input(file.path());
        Json seed = CloudJson::Parse(std::string(std::istreambuf_iterator<char>(input), {}));
        FillInMoments(seed, now);
        opened.SeedOnce(file.path().filename(), seed);
    }
    // The tree is kept only once all seeds are in. If one cannot be parsed, the member stays empty
    // and the next request starts over.
    return tree.emplace(std::move(opened));
}

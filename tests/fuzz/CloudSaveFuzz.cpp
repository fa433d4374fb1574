// The save as the cloud gives it back to a device.

#include "FuzzTarget.h"
#include "services/save/CloudSaveDocument.h"

#include <unistd.h>

#include <filesystem>

using FuzzTarget::Expect;
using FuzzTarget::TryRead;

namespace {

// A folder of the run's own, removed at its end, after the store in it has closed.
struct RunFolder {
    RunFolder() { std::filesystem::create_directories(path); }
    ~RunFolder() { std::filesystem::remove_all(path); }
    RunFolder(const RunFolder&) = delete;
    RunFolder& operator=(const RunFolder&) = delete;

    const std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("cloud-save-fuzz-" + std::to_string(::getpid()));
};

// One store for the whole run. Statics end in the reverse order of their making, so the folder outlives it.
SettingsStore& Store()
{
    static const RunFolder folder;
    static SettingsStore store(folder.path);
    return store;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzTarget::QuietLog();
    const auto document = TryRead([&] { return CloudJson::Parse(FuzzTarget::Text(data, size)); });
    if (!document)
        return 0;
    CloudSaveDocument::IsLongerGame(*document, 638'000'000'000'000'000);
    SettingsStore& store = Store();
    if (!FuzzTarget::Accepts([&] { CloudSaveDocument::ToStore(*document, store); }))
        return 0;
    // A device uploads what it took, and another device takes that the same.
    const CloudJson::Json taken = CloudSaveDocument::FromStore(store);
    CloudSaveDocument::ToStore(CloudJson::Parse(CloudJson::Dump(taken)), store);
    Expect(CloudSaveDocument::FromStore(store) == taken, "a save goes through the cloud unchanged");
    return 0;
}

// The save as the cloud gives it back to a device.

#include "FuzzTarget.h"
#include "services/save/CloudSaveDocument.h"

#include <unistd.h>

#include <filesystem>

using FuzzTarget::Expect;
using FuzzTarget::TryRead;

namespace {

// One store for the whole run, in a folder of its own.
SettingsStore& Store()
{
    static const std::filesystem::path folder = [] {
        auto path =
            std::filesystem::temp_directory_path() / ("cloud-save-fuzz-" + std::to_string(::getpid()));
        std::filesystem::create_directories(path);
        std::atexit([] { std::filesystem::remove_all(folder); });
        return path;
    }();
    static SettingsStore store(folder);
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

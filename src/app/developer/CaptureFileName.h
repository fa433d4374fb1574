#pragma once

#include <filesystem>
#include <functional>

// Where the next screenshot goes: the folder, then the counter, then ".png".
class CaptureFileName {
public:
    // Below the data folder.
    static constexpr char FOLDER[] = "Screenshots/";

    using Exists = std::function<bool(const std::filesystem::path&)>;

    // Goes past the numbers whose files exist, and leaves the counter one past the number that it gives.
    static std::filesystem::path Next(const std::filesystem::path& folder, int& counter,
                                      const Exists& exists);
};

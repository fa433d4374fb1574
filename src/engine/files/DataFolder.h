#pragma once

#include <QLockFile>

#include <filesystem>
#include <stdexcept>

class DataFolderInUse : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The folder of a player's saves, caches and log, held by one running game at a time.
class DataFolder {
public:
    // Throws DataFolderInUse, or std::runtime_error when the folder cannot be written.
    explicit DataFolder(const std::filesystem::path& folder);

    const std::filesystem::path& Path() const { return path; }

private:
    static constexpr unsigned long LOCK_MOMENT_MS = 100;

    bool TakeLeftLock();

    std::filesystem::path path;
    QLockFile lock;
};

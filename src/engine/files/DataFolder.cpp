#include "engine/files/DataFolder.h"

#include "engine/log/Log.h"

#include <QDir>

#include <fmt/format.h>

DataFolder::DataFolder(const std::filesystem::path& folder)
    : path(absolute(folder)), lock(QString::fromStdString((path / "game.lock").string()))
{
    QDir().mkpath(QString::fromStdString(path.string()));
    // A lock is stale when its game is gone, never by its age.
    lock.setStaleLockTime(0);
    if (lock.tryLock()) {
        Log::OpenFile(path / "game.log");
        return;
    }
    if (lock.error() == QLockFile::LockFailedError)
        throw DataFolderInUse(fmt::format("Another game is already running on {}.", path.string()));
    throw std::runtime_error(fmt::format("The data folder {} cannot be written.", path.string()));
}

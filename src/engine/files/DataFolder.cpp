#include "engine/files/DataFolder.h"

#include "engine/log/Log.h"

#include <QDir>
#include <QThread>

#include <fmt/format.h>

DataFolder::DataFolder(const std::filesystem::path& folder)
    : path(absolute(folder)), lock(QString::fromStdString((path / "game.lock").string()))
{
    QDir().mkpath(QString::fromStdString(path.string()));
    // A lock is stale when its game is gone, never by its age.
    lock.setStaleLockTime(0);
    if (lock.tryLock() || (lock.error() == QLockFile::LockFailedError && TakeLeftLock())) {
        Log::OpenFile(path / "game.log");
        return;
    }
    if (lock.error() == QLockFile::LockFailedError)
        throw DataFolderInUse(fmt::format("Another game is already running on {}.", path.string()));
    throw std::runtime_error(fmt::format("The data folder {} cannot be written.", path.string()));
}

// A game that was killed leaves its lock behind, half written if it was killed while taking it, and its
// process number may since have gone to another program. A running game keeps the file locked by the system
// too, which a killed one cannot; one that is taking the lock this moment has it locked within a moment.
bool DataFolder::TakeLeftLock()
{
    QThread::msleep(LOCK_MOMENT_MS);
    return lock.removeStaleLockFile() && lock.tryLock();
}

/*
 * Checks what SettingsStore leaves on disk by opening the same folder again with a new store.
 * Changes live in memory until Flush writes them. Damaged files and failed writes are staged to
 * show that earlier data survives.
 */
#include "engine/store/SettingsStore.h"

#include "engine/log/Log.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <fstream>

namespace {

// While it lives no file can grow, as on a full disk.
class FullDisk {
public:
    // Growing a file past the limit raises SIGXFSZ, which would end the process; ignored, it lets
    // the write fail with an error instead. Only the soft limit drops to zero, so the destructor
    // may raise it again.
    FullDisk()
    {
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &before);
        const rlimit none{0, before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &none);
    }
    ~FullDisk() { setrlimit(RLIMIT_FSIZE, &before); }

private:
    rlimit before{};
};

TEST(SettingsStore, OnlyFlushedChangesReachTheNextRun)
{
    const TemporaryFolder folder;
    // The length is given because the text holds a zero byte, at which a plain literal would end.
    const std::string awkward("a'); --\0b", 9);
    {
        SettingsStore store(folder.path);
        store.SetString("text", awkward);
        store.SetString("empty", "");
        store.SetFloat("float", 1.6e9f);
        store.SetInt("deleted", 1);
        store.Flush();
        store.DeleteKey("deleted");
        store.Flush();
        // Never flushed, so the next store must not find it.
        store.SetInt("late", 1);
    }
    const SettingsStore store(folder.path);
    EXPECT_EQ(store.GetString("text"), awkward);
    EXPECT_TRUE(store.HasKey("empty"));
    EXPECT_EQ(store.GetFloat("float"), 1.6e9f);
    EXPECT_FALSE(store.HasKey("deleted"));
    EXPECT_EQ(store.GetInt("late", -1), -1);
}

TEST(SettingsStore, AnUnreadableFileIsSetAsideAndNeverOverwritten)
{
    const TemporaryFolder folder;
    // The second round damages the file anew and must not replace the copy set aside in the first.
    for (const std::string number : {"1", "2"}) {
        std::ofstream(folder.path / SettingsStore::FILE_NAME) << "no database, but precious " << number;
        SettingsStore store(folder.path);
        store.SetInt("new", 1);
        EXPECT_TRUE(store.Flush());
    }
    std::string kept;
    std::getline(std::ifstream(folder.path / "settings-damaged-1.db"), kept);
    EXPECT_EQ(kept, "no database, but precious 1");
    EXPECT_TRUE(exists(folder.path / "settings-damaged-2.db"));
}

TEST(SettingsStore, AFailedFlushKeepsTheLastGoodStateAndIsMadeUpFor)
{
    const TemporaryFolder folder;
    const Log::Recorder log;
    SettingsStore store(folder.path);
    store.SetInt("money", 1);
    store.Flush();

    store.SetInt("money", 2);
    // The limit is lifted when the lambda returns, before anything else has to write.
    const bool flushed = [&] {
        const FullDisk full;
        return store.Flush();
    }();
    EXPECT_FALSE(flushed);
    EXPECT_TRUE(log.Contains("could not be saved"));
    EXPECT_EQ(SettingsStore(folder.path).GetInt("money"), 1);

    // The store still holds the change, so flushing again is enough.
    EXPECT_TRUE(store.Flush());
    EXPECT_EQ(SettingsStore(folder.path).GetInt("money"), 2);
}

} // namespace

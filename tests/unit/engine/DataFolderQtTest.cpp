#include "engine/files/DataFolder.h"
#include "engine/files/Files.h"
#include "support/TemporaryFolder.h"

#include <gmock/gmock.h>

namespace {

// What a lock taken by this very process says, left behind as a killed game leaves it: no longer locked by
// the system, and naming a process that runs, as a game's number does once another program has it.
std::string LockOfAnotherProgram(const std::filesystem::path& file)
{
    QLockFile lock(QString::fromStdString(file.string()));
    EXPECT_TRUE(lock.tryLock());
    std::string content = Files::Read(file).value();
    lock.unlock();
    return content;
}

} // namespace

TEST(DataFolderTest, TakesTheLockThatAKilledGameLeft)
{
    const TemporaryFolder folder;
    const std::filesystem::path file = folder.path / "game.lock";
    // Killed while taking it, or long enough ago that its number went to another program.
    for (const std::string& left : {std::string(), LockOfAnotherProgram(file)}) {
        Files::Replace(file, left);
        EXPECT_NO_THROW(DataFolder{folder.path}) << "left: " << left;
    }
}

TEST(DataFolderTest, IsHeldByOneGameAtATime)
{
    const TemporaryFolder folder;
    const DataFolder first(folder.path);
    EXPECT_THROW(DataFolder{folder.path}, DataFolderInUse);
}

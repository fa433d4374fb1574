/*
 * Checks how a free file name is found from a running counter, with a set of paths in place of a
 * disk.
 */
#include "app/developer/CaptureFileName.h"

#include <gtest/gtest.h>

#include <set>

namespace {

TEST(CaptureFileName, GoesPastTakenNumbersAndEndsOnePastTheOneUsed)
{
    std::set<std::filesystem::path> taken{"shots/0.png", "shots/1.png", "shots/3.png"};
    const auto exists = [&](const std::filesystem::path& file) { return taken.contains(file); };

    int counter = 0;
    // 0 and 1 are taken, so 2 is used and the counter becomes 3. The next call finds 3 taken, uses
    // 4 and leaves 5.
    EXPECT_EQ(CaptureFileName::Next("shots/", counter, exists), "shots/2.png");
    EXPECT_EQ(counter, 3);
    EXPECT_EQ(CaptureFileName::Next("shots/", counter, exists), "shots/4.png");
    EXPECT_EQ(counter, 5);

    // A counter that starts beyond the files is taken as it is.
    counter = 40;
    EXPECT_EQ(CaptureFileName::Next("shots", counter, exists), "shots/40.png");
    EXPECT_EQ(counter, 41);

    // No number follows the largest int, so the call has to throw and not overflow.
    counter = std::numeric_limits<int>::max();
    EXPECT_THROW(CaptureFileName::Next("shots/", counter, exists), std::out_of_range);
}

} // namespace

#include "vehicles/design/PriceList.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

// A vehicle's lists are worked out only when the player builds it, so they must come out the same whichever
// copy and thread reads them first.
TEST(PriceList, AsksForEachPriceOnceOnTheFirstReadOfAnyCopyFromAnyThread)
{
    std::atomic<int> asked = 0;
    const PriceList prices(1000, [&asked, next = 0](int index) mutable {
        ++asked;
        EXPECT_EQ(index, next++);
        return BigNumber(index + 1);
    });
    const PriceList copy = prices;
    EXPECT_EQ(asked, 0);

    std::vector<BigNumber> sums(4);
    {
        std::vector<std::jthread> readers;
        for (std::size_t reader = 0; reader < sums.size(); ++reader)
            readers.emplace_back(
                [&, reader] { sums[reader] = (reader % 2 == 0 ? prices : copy).Sum(0, 1000); });
    }
    for (const BigNumber& sum : sums)
        EXPECT_EQ(sum, 500'500);
    EXPECT_EQ(copy[999], 1000);
    EXPECT_EQ(prices.CountAffordable(0, 10), 4);
    EXPECT_EQ(asked, 1000);

    EXPECT_EQ(PriceList().Sum(0, 5), 0);
    EXPECT_EQ(PriceList().CountAffordable(0, 5), 0);
}

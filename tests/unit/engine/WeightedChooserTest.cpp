/*
 * Checks that the weights steer the draws and that a negative weight is refused.
 */
#include "engine/chance/WeightedChooser.h"

#include <gtest/gtest.h>

#include <map>

TEST(WeightedChooser, DrawsInProportionToTheWeights)
{
    Chance chance(1);
    WeightedChooser<char> chooser;
    chooser.Add('n', 0);
    EXPECT_THROW(chooser.Draw(chance), std::logic_error);
    EXPECT_THROW(chooser.Add('x', -1), std::invalid_argument);
    chooser.Add('a', 1);
    chooser.Add('n', 0);
    chooser.Add('b', 3);

    std::map<char, int> draws;
    for (int draw = 0; draw < 8000; ++draw)
        ++draws[chooser.Draw(chance)];
    EXPECT_EQ(draws['n'], 0);
    // Weights 1 and 3 give 'a' a quarter of the 8000 draws, 2000, with a margin for chance.
    EXPECT_NEAR(draws['a'], 2000, 150);
}

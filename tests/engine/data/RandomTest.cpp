/*
 * Checks that a seed fixes the random sequence and that ranges, shuffles and picks keep to their
 * bounds.
 */
#include "engine/data/Random.h"

#include "support/TestWorld.h"

#include <set>

using namespace Engine;
using testing::ElementsAre;

using RandomTest = Testing::TestWorld;

TEST_F(RandomTest, StartsFromTheWorldsSeedWithAFixedAlgorithm) {
    EXPECT_EQ(RandomGenerator(0).NextBits(), 0xe220a8397b1dcdaf);
    Restart();
    EXPECT_EQ(Random::Shared().NextBits(), RandomGenerator(World().Seed()).NextBits());
}

TEST_F(RandomTest, ReachesAllOfARangeAndNothingElse) {
    std::set<int> drawn;
    std::set<std::vector<int>> orders;
    // Missing one of the six orders in 200 fair shuffles has a chance near 6 * (5/6)^200, which is
    // practically nil.
    for (int i = 0; i < 200; ++i) {
        drawn.insert(Random::Range(-1, 2));
        std::vector order{1, 2, 3};
        Random::Shuffle(order);
        orders.insert(order);
        EXPECT_NEAR(Random::Range(2.0f, 3.0f), 2.5f, 0.5f);
        EXPECT_LE(glm::length(Random::InsideUnitCircle()), 1);
    }
    // For whole numbers the upper bound is left out, so 2 must not turn up.
    EXPECT_THAT(drawn, ElementsAre(-1, 0, 1));
    EXPECT_EQ(orders.size(), 6u);
    EXPECT_EQ(Random::Range(4, 4), 4);
    EXPECT_THROW(Random::Pick(std::vector<int>()), std::out_of_range);
}

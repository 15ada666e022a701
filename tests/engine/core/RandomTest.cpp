/*
 * Checks the shuffle's order of draws with a scripted source, and that the shared one loses no
 * item.
 */
#include "engine/core/Random.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <numeric>
#include <vector>

namespace Engine {
namespace {

using testing::ElementsAre;

TEST(Random, ShufflesFromTheLastItemDownWithOneDrawAPlace) {
    std::vector<int> asked;
    const auto alwaysFirst = [&asked](int count) {
        asked.push_back(count);
        return 0;
    };
    std::array items{1, 2, 3, 4};
    // A draw of 0 swaps the last open place with the first: 1 2 3 4 becomes 4 2 3 1, then 3 2 4 1,
    // then 2 3 4 1.
    Random::Shuffle(alwaysFirst, items);
    EXPECT_THAT(asked, ElementsAre(4, 3, 2));
    EXPECT_THAT(items, ElementsAre(2, 3, 4, 1));

    asked.clear();
    std::vector<int> one{7};
    std::vector<int> none;
    Random::Shuffle(alwaysFirst, one);
    Random::Shuffle(alwaysFirst, none);
    EXPECT_TRUE(asked.empty());
    EXPECT_THAT(one, ElementsAre(7));
}

TEST(Random, SharedShuffleKeepsEveryItem) {
    // A fixed seed keeps the check for a changed order from depending on chance.
    Random::Seed(7);
    std::vector<int> items(50);
    std::iota(items.begin(), items.end(), 0);
    const std::vector<int> before = items;
    Random::Shuffle(items);
    EXPECT_NE(items, before);
    EXPECT_TRUE(std::ranges::is_permutation(items, before));
}

} // namespace
} // namespace Engine

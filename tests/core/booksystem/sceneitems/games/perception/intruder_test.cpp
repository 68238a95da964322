/*
 * Deals intruders from lists of group sizes and checks the indices that come back: a slot in the
 * shown group, and an item of another group to fill it. Random sizes test the ranges, fixed ones
 * the spread and the refusals.
 */
#include "core/booksystem/sceneitems/games/perception/intruderdeal.h"

#include <gtest/gtest.h>

#include <set>

namespace frostfin::perception {
namespace {

TEST(Intruder, EveryDealTakesAnItemOfAnotherGroupIntoASlotOfTheShownOne) {
    for (int seed = 0; seed < 3000; ++seed) {
        Random random(seed);
        // Sizes start at two groups of one item, since a single group or an empty one makes the
        // deal throw.
        std::vector<std::size_t> sizes(random.between(2, 7));
        for (std::size_t& size : sizes) size = random.between(1, 6);
        const std::size_t shown = random.between(0, static_cast<int>(sizes.size()) - 1);
        const IntruderDeal deal = dealIntruder(sizes, shown, random);
        ASSERT_LT(deal.slot, sizes[shown]);
        ASSERT_NE(deal.group, shown);
        ASSERT_LT(deal.group, sizes.size());
        ASSERT_LT(deal.item, sizes[deal.group]);
    }
}

TEST(Intruder, OfTwoGroupsTheOtherAlwaysGivesItAndOfMoreAnyOtherCan) {
    Random random(5);
    for (int draw = 0; draw < 50; ++draw) EXPECT_EQ(dealIntruder({4, 4}, 1, random).group, 0u);
    std::set<std::size_t> from;
    for (int draw = 0; draw < 200; ++draw) from.insert(dealIntruder({4, 4, 4, 4}, 2, random).group);
    // Equality checks both sides: group 2, the shown one, never comes, and each other group does.
    EXPECT_EQ(from, (std::set<std::size_t>{0, 1, 3}));
}

TEST(Intruder, ASingleGroupOrAnEmptyOneCannotBeDealt) {
    Random random(1);
    EXPECT_THROW(dealIntruder({4}, 0, random), std::invalid_argument);
    EXPECT_THROW(dealIntruder({4, 0}, 0, random), std::invalid_argument);
    EXPECT_THROW(dealIntruder({4, 4}, 2, random), std::out_of_range);
}

}  // namespace
}  // namespace frostfin::perception

/*
 * Holds the drawing of counts and of rows to their rules, mostly by taking random sizes from a
 * seeded Random and passing that same Random on to the deal. Putting a result into a std::set and
 * checking the set's size shows how many different values it holds. Small fixed cases pin the
 * deals that leave little choice, and the arguments that must throw.
 */
#include "core/booksystem/sceneitems/games/maths/counting.h"

#include <gmock/gmock.h>

#include <set>

namespace frostfin::maths {
namespace {

TEST(CountItems, EveryDealShowsAsManyAsOneOfItsDifferentOffers) {
    for (int seed = 0; seed < 3000; ++seed) {
        Random random(seed);
        // The number of things is drawn first because it limits the offers: three things cannot
        // give four different offers.
        const std::size_t things = random.between(2, 9), offered = random.between(2, static_cast<int>(things));
        const CountDeal deal = dealCount(things, offered, random);
        ASSERT_GE(deal.count, 1);
        ASSERT_LE(deal.count, static_cast<int>(things));
        ASSERT_EQ(std::set(deal.shown.begin(), deal.shown.end()).size(), static_cast<std::size_t>(deal.count));
        for (const std::size_t shown : deal.shown) ASSERT_LT(shown, things);
        ASSERT_EQ(std::set(deal.offers.begin(), deal.offers.end()).size(), offered);
        ASSERT_THAT(deal.offers, testing::Contains(deal.count));
        for (const int offer : deal.offers) ASSERT_TRUE(offer >= 1 && offer <= static_cast<int>(things));
    }
}

TEST(CountItems, TwoThingsAlwaysBothShowAndOneCannotBeCounted) {
    Random random(3);
    const CountDeal deal = dealCount(2, 2, random);
    // The offers can only be 1 and 2 here, yet the count has to be 2, never 1.
    EXPECT_EQ(deal.count, 2);
    EXPECT_THAT(deal.offers, testing::UnorderedElementsAre(1, 2));
    EXPECT_THROW(dealCount(1, 1, random), std::invalid_argument);
    EXPECT_THROW(dealCount(3, 4, random), std::invalid_argument);
}

TEST(CountRows, EveryRowHasItsOwnCountAndItsNumberItsOwnPlace) {
    for (int seed = 0; seed < 3000; ++seed) {
        Random random(seed);
        const int most = random.between(1, 9);
        // Each row needs a count of its own from 1 to most, so there can be no more rows than
        // that.
        const std::size_t rows = random.between(1, most);
        const RowsDeal deal = dealRows(rows, most, random);
        ASSERT_EQ(deal.counts.size(), rows);
        ASSERT_EQ(std::set(deal.counts.begin(), deal.counts.end()).size(), rows);
        for (const int count : deal.counts) ASSERT_TRUE(count >= 1 && count <= most);
        ASSERT_EQ(std::set(deal.homes.begin(), deal.homes.end()).size(), rows);
        // As many different homes as rows, all below rows, means that every place is taken.
        for (const std::size_t home : deal.homes) ASSERT_LT(home, rows);
    }
}

TEST(CountRows, AsManyRowsAsNumbersUseEachOnceButNeverInOrder) {
    for (int seed = 0; seed < 200; ++seed) {
        Random random(seed);
        const RowsDeal deal = dealRows(3, 3, random);
        EXPECT_THAT(deal.counts, testing::UnorderedElementsAre(1, 2, 3));
        // A plain shuffle of three would give 1, 2, 3 about once in six deals, so 200 seeds would
        // show it.
        EXPECT_THAT(deal.counts, testing::Not(testing::ElementsAre(1, 2, 3)));
    }
    Random random(1);
    EXPECT_THROW(dealRows(4, 3, random), std::invalid_argument);
    EXPECT_THROW(dealRows(0, 3, random), std::invalid_argument);
}

}  // namespace
}  // namespace frostfin::maths

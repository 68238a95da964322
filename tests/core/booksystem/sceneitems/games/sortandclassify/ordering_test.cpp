/*
 * Checks the calculations behind the ordering games on plain values, with no page opened.
 * Positions and scales are compared with rows worked out by hand, while the randomly drawn numbers
 * are tested against their rules over many seeds.
 */
#include "core/booksystem/sceneitems/games/sortandclassify/ordering.h"

#include <gmock/gmock.h>

namespace frostfin::sortandclassify {
namespace {

using testing::DoubleNear;
using testing::ElementsAre;
using testing::Pointwise;

TEST(StripSlots, StripsOfOnePictureLieSideBySide) {
    // Each strip is 900 / 4 = 225 wide, so the left edges step by 225 from -550.
    EXPECT_THAT(stripSlots(4, 900, -550), ElementsAre(-550, -325, -100, 125));
}

TEST(SizeRow, ScalesGrowByTheVariationToOneLessItAtTheLargest) {
    EXPECT_THAT(sizeScales({.count = 5, .sizeVariation = 0.1}),
                Pointwise(DoubleNear(1e-9), std::vector<double>{0.5, 0.6, 0.7, 0.8, 0.9}));
    EXPECT_THAT(sizeScales({.count = 3}), ElementsAre(1, 1, 1));
}

// The largest is laid first, at the start, and each smaller one a width of its larger neighbour to its left.
TEST(SizeRow, SlotsRunFromTheSmallestAtTheLeft) {
    // The widths come smallest first: 70 lies at 465, 60 at 465 - 70 = 395 and 50 at 395 - 60 =
    // 335.
    EXPECT_THAT(sizeSlots({50, 60, 70}, 465), ElementsAre(335, 395, 465));
    EXPECT_THAT(sizeSlots({100, 100}, 310), ElementsAre(210, 310));
}

TEST(SizeRow, NumbersAlwaysGrowWithinTheirBounds) {
    for (int seed = 0; seed < 2000; ++seed) {
        Random random(seed);
        // The two ranges for the start meet at 5, so the lower bound never exceeds the upper one.
        const SizeRow row{.count = random.between(2, 7),
                          .minStart = random.between(0, 5),
                          .maxStart = random.between(5, 9),
                          .step = random.between(1, 4),
                          .randomStep = random.chance(0.5)};
        const std::vector<int> numbers = sizeNumbers(row, random);
        ASSERT_EQ(static_cast<int>(numbers.size()), row.count);
        ASSERT_GE(numbers.front(), row.minStart);
        ASSERT_LE(numbers.front(), row.maxStart);
        for (std::size_t k = 1; k < numbers.size(); ++k) {
            const int difference = numbers[k] - numbers[k - 1];
            ASSERT_GE(difference, 1);
            ASSERT_LE(difference, row.step);
            if (!row.randomStep) {
                ASSERT_EQ(difference, row.step);
            } else if (k > 1) {
                // Random steps may shrink but not grow: 3, 7, 9, 10 passes with steps 4, 2, 1,
                // while 3, 5, 9 does not.
                ASSERT_LE(difference, numbers[k - 1] - numbers[k - 2]);
            }
        }
    }
}

TEST(SizeRow, RowsThatCannotBeSortedAreRefused) {
    // In the last row the smallest scale would be 1 - 5 * 0.2 = 0.
    const SizeRow cases[] = {
        {.count = 1},
        {.count = 4, .minStart = 5, .maxStart = 2},
        {.count = 4, .step = 0},
        {.count = 5, .sizeVariation = 0.2},  // the smallest would have no size
    };
    Random random(1);
    for (const SizeRow& row : cases) EXPECT_THROW(sizeNumbers(row, random), std::invalid_argument);
}

}  // namespace
}  // namespace frostfin::sortandclassify

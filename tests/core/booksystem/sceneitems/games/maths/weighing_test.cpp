#include "core/booksystem/sceneitems/games/maths/weighing.h"

#include <gmock/gmock.h>

#include <numeric>

#include "engine/base/log.h"

namespace frostfin::maths {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

TEST(Balance, EveryDealFitsThePanAndAsksForSomething) {
    for (int seed = 0; seed < 3000; ++seed) {
        Random random(seed);
        std::vector<CountRange> ranges(random.between(1, 4));
        for (CountRange& range : ranges) range = {random.between(0, 3), random.between(0, 5)};
        const int room = random.between(2, 6);
        const std::vector<int> targets = balanceTargets(ranges, room, random);
        ASSERT_EQ(targets.size(), ranges.size()) << seed;
        const int sum = std::accumulate(targets.begin(), targets.end(), 0);
        ASSERT_GE(sum, 1) << seed;
        ASSERT_LE(sum, room) << seed;
        for (const int target : targets) ASSERT_GE(target, 0) << seed;
    }
}

// The counts drawn for the kinds are dealt to them in another order; past the room, later kinds get none.
TEST(Balance, TheCountsChangeKindsAndStopAtTheRoom) {
    Random random(7);
    EXPECT_THAT(balanceTargets({{3, 3}, {1, 1}}, 4, random), ElementsAre(1, 3));
    const std::vector<int> capped = balanceTargets({{3, 3}, {2, 2}, {1, 1}}, 4, random);
    EXPECT_THAT(capped, UnorderedElementsAre(3, 0, 0));
    EXPECT_NE(capped.front(), 3);
    // Nothing would be asked for: the first kind then fills what it can.
    EXPECT_THAT(balanceTargets({{6, 6}, {1, 1}}, 4, random), UnorderedElementsAre(4, 0));
    EXPECT_THAT(balanceTargets({{0, 0}}, 4, random), ElementsAre(1));
}

TEST(Series, EveryPatternEndsOtherwiseThanItBeginsAndKeepsToItsBounds) {
    for (int seed = 0; seed < 3000; ++seed) {
        Random random(seed);
        const CountRange length{random.between(1, 4), random.between(2, 6)};
        const int kinds = random.between(2, 5);
        const std::vector<int> pattern = seriesPattern(length, kinds, random);
        ASSERT_GE(static_cast<int>(pattern.size()), std::max(length.least, 2)) << seed;
        ASSERT_LE(static_cast<int>(pattern.size()), std::max(length.least, length.most)) << seed;
        ASSERT_NE(pattern.front(), pattern.back()) << seed;
        for (const int kind : pattern) ASSERT_TRUE(kind >= 0 && kind < kinds) << seed;
    }
}

// One kind, or a pattern of one, can never end otherwise: the draw ends all the same, and says so.
TEST(Series, APatternThatCannotDifferIsDrawnOnceAndReported) {
    std::vector<std::string> log;
    const LogSink former = setLogSink([&](const std::string& line) { log.push_back(line); });
    Random random(3);
    EXPECT_THAT(seriesPattern({3, 3}, 1, random), ElementsAre(0, 0, 0));
    EXPECT_EQ(seriesPattern({1, 1}, 4, random).size(), 1u);
    setLogSink(former);
    EXPECT_THAT(log,
                ElementsAre(testing::HasSubstr("cannot end otherwise"), testing::HasSubstr("cannot end otherwise")));
}

}  // namespace
}  // namespace frostfin::maths

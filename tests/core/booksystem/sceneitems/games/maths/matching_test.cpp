#include "core/booksystem/sceneitems/games/maths/matching.h"

#include <gmock/gmock.h>

#include <set>

#include "players/maths/sums.h"

namespace frostfin::maths {
namespace {

using enum Kind;

// As many operations as the maximum allows, of one kind or both: no two results alike, so no stone has a twin.
TEST(MatchOperations, EveryDealEndsWithDifferentRightResultsWithinTheMaximum) {
    const std::vector<Kind> kinds[] = {{addition}, {substraction}, {addition, substraction}};
    for (int seed = 0; seed < 3000; ++seed) {
        Random random(seed);
        const OperationSettings settings{
            random.pick(kinds), {ResultType::value, ResultType::operation}, random.between(3, 12)};
        const std::size_t count = random.between(2, settings.maximum - 1);
        const std::vector<DrawnOperation> deal = dealMatches(settings, count, random);
        ASSERT_EQ(deal.size(), count);
        std::set<int> results;
        for (const DrawnOperation& drawn : deal) {
            ASSERT_EQ(Sum(drawn.text()).value(), drawn.c) << seed;
            ASSERT_EQ(Sum(drawn.givenResult).value(), drawn.c) << seed;
            ASSERT_LE(std::max({drawn.a, drawn.b, drawn.c}), settings.maximum) << seed;
            results.insert(drawn.c);
        }
        ASSERT_EQ(results.size(), count) << seed;
    }
}

TEST(MatchOperations, MoreOperationsThanTheMaximumHasResultsIsBadContent) {
    Random random(1);
    EXPECT_THROW(dealMatches({{addition}, {ResultType::value}, 4}, 4, random), XmlError);
    EXPECT_NO_THROW(dealMatches({{addition}, {ResultType::value}, 4}, 3, random));
}

TEST(OperationPuzzle, TheMaximumLeavesEveryPairAResultOfItsOwn) {
    struct Case {
        int least, most, pairs, maximum;
    };
    for (const auto& [least, most, pairs, maximum] : {
             Case{1, 4, 6, 10},  // too narrow a range is widened by the pairs
             Case{1, 10, 6, 10},
             Case{1, 6, 6, 7},  // wide enough, but one kind alone would have only five results
             Case{5, 6, 3, 9},
         })
        EXPECT_EQ(puzzleMaximum(least, most, pairs), maximum) << least << ".." << most << " for " << pairs;
}

}  // namespace
}  // namespace frostfin::maths

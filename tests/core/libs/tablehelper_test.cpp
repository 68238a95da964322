/*
 * Checks the shuffles, the drawing of unused numbers, the splitting of text and the writing of
 * tables as Lua source. Seeded generators make the random checks repeatable.
 */
#include "core/libs/tablehelper.h"

#include <gmock/gmock.h>

#include "engine/data/json.h"

namespace frostfin {
namespace {

using namespace testing;

TEST(TableHelper, AShuffleIsAnyOrderButTheGivenOneEquallyOften) {
    Random random(1);
    std::map<std::string, int> orders;
    for (int draw = 0; draw < 5000; ++draw) {
        const auto shuffled = unsortTable(std::string("ABC"), random);
        ++orders[{shuffled.begin(), shuffled.end()}];
    }
    // Three letters have six orders; without the given one, five share 5000 draws, about 1000
    // each.
    EXPECT_THAT(orders, AllOf(SizeIs(5), Each(Pair(Ne("ABC"), AllOf(Gt(900), Lt(1100))))));
    EXPECT_THAT(unsortedTable(2, random), ElementsAre(2, 1));
    EXPECT_THAT(unsortedTable(1, random), ElementsAre(1));
    EXPECT_THAT(unsortedTable(-1, random), IsEmpty());
}

TEST(TableHelper, DrawsOnlyFreeNumbers) {
    Random random(1);
    // The repeated 2 and the 9 beyond the limit must not disturb the count: 1, 3 and 4 are free,
    // then the empty result ends the loop.
    std::vector<int> taken{2, 2, 9};
    while (const auto number = randomNotRepeated(taken, 4, random)) taken.push_back(*number);
    EXPECT_THAT(taken, UnorderedElementsAre(2, 2, 9, 1, 3, 4));
}

TEST(TableHelper, ExplodeKeepsEmptyPieces) {
    EXPECT_THAT(explode("a,,b,", ","), ElementsAre("a", "", "b", ""));
    // The separator is plain text, not a pattern.
    EXPECT_THAT(explode("a.*b", ".*"), ElementsAre("a", "b"));
    EXPECT_THAT(explode("", ","), ElementsAre(""));
    EXPECT_THAT(explode("a", ""), IsEmpty());
}

TEST(TableHelper, SerialisesNestedTables) {
    const auto table = Json::parse(R"({"n": true, "2 b": [1, 2.5, "say \"x\"", "it's \"x\"\n"]})");
    EXPECT_EQ(tableToString(*table), R"({n=true,["2 b"]={1,2.5,'say "x"',"it's \"x\"\n"}})");
}

}  // namespace
}  // namespace frostfin

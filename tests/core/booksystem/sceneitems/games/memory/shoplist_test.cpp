#include "core/booksystem/sceneitems/games/memory/shoplist.h"
#include "core/booksystem/sceneitems/elasticbutton.h"
#include "core/gametest.h"
#include "core/libs/instructions/drag.h"

namespace frostfin::memory {
namespace {

using namespace testing;

// Every round has a row, the last one reused; none asks for more kinds than the shop has, and every list names
// different animals of the shop, each wanted between once and the row's most.
TEST(ShopListRules, EveryRoundDrawsAListThatTheShopCanFill) {
    EXPECT_EQ(listRow(7, 6).kinds, listRow(6, 6).kinds);
    EXPECT_EQ(listRow(6, 3).kinds, 3);
    Random random(5);
    for (int seed = 0; seed < 300; ++seed)
        for (const int shop : {2, 3, 4, 6})
            for (int round = 1; round <= 8; ++round) {
                const ListRow row = listRow(round, shop);
                const std::vector<ListEntry> list = drawList(round, shop, random);
                ASSERT_EQ(std::ssize(list), row.kinds);
                std::set<int> kinds;
                for (const auto& [object, count] : list) {
                    ASSERT_TRUE(object >= 0 && object < shop);
                    ASSERT_TRUE(count >= 1 && count <= row.mostEach);
                    kinds.insert(object);
                }
                ASSERT_EQ(std::ssize(kinds), row.kinds);
                if (shop == 2 && round == 1) {
                    ASSERT_EQ(list[0].object, 1) << "a shop of two never lists its first";
                }
            }
}

class ShopList : public GameTest {
protected:
    shoplist& begin() { return start<shoplist>("southam/shoplist"); }
    int tallied(const shoplist& game) {
        int all = 0;
        for (const shoplist::Tally& tally : game.pTotalList) all += tally.pNumber;
        return all;
    }
};

// A copy that has been let go, into the basket or not, is on its way and cannot be caught again.
TEST_F(ShopList, ACopyLetGoTakesNoMoreTouches) {
    auto& game = begin();
    const Point basket = game.pGameGroup->localToContent(game.pBasket);
    child.drag(Child::centreOf(game.pTrash[0].figure), basket);
    child.press(basket);  // where the copy is flying into the basket
    child.moveTo(basket + Point{10, 0});
    child.lift();
    child.run(1s);
    EXPECT_EQ(tallied(game), 1);

    child.drag(Child::centreOf(game.pTrash[1].figure), game.pGameGroup->localToContent({666, 850}));
    child.press(game.pGameGroup->localToContent({666, 850}));
    child.moveTo(basket);
    child.lift();
    child.run(1s);
    EXPECT_EQ(tallied(game), 1) << "a copy on its way back is not counted";
}

// A wrong first list is looked at again with its voices, and the finger shows the way to the basket once more.
TEST_F(ShopList, AFailedFirstListIsShownAgainWithItsHelp) {
    auto& game = begin();
    child.tap(game.pCheckButton->pDisplayGroup);
    child.waitFor([&] { return game.pShowingList; }, "the list again");
    EXPECT_EQ(game.pIteration, 1);
    child.waitForTurn();
    EXPECT_TRUE(game.hint().as<instructions::drag>());
}

}  // namespace
}  // namespace frostfin::memory

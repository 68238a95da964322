#include "core/booksystem/sceneitems/games/memory/memorizepositions.h"
#include "core/booksystem/sceneitems/elasticbutton.h"
#include "core/gametest.h"
#include "core/libs/instructions/drag.h"
#include "core/libs/instructions/tap.h"

namespace frostfin::memory {
namespace {

class MemorizePositions : public GameTest {
protected:
    memorizepositions& begin() { return start<memorizepositions>("europe/memorizepositions"); }
    /// Drags the animal's feet onto a point of the game's area.
    void place(memorizepositions& game, std::size_t item, Point to) {
        const Ref<Skeleton>& figure = game.pItems[item].animal.figure;
        const Point grip = Child::centreOf(figure);
        const Point feet = figure->parent()->localToContent(figure->position());
        child.drag(grip, game.pGameGroup->localToContent(to) + (grip - feet));
        child.run(500ms);
    }
    Point placeOf(memorizepositions& game, std::size_t item) {
        return game.pReferences[game.pItems[item].pSolution]->position();
    }
};

// Once every animal stood on a place, the hand pointed at the check button; an animal lifted off again needs the
// finger back, not the hand.
TEST_F(MemorizePositions, AnAnimalLiftedOffItsPlaceBringsTheFingerBack) {
    auto& game = begin();
    ASSERT_TRUE(game.hint().as<instructions::drag>());
    for (std::size_t item = 0; item < game.pItems.size(); ++item) place(game, item, placeOf(game, item));
    ASSERT_TRUE(game.hint().as<instructions::tap>());

    place(game, 0, game.pItems[0].pWaiting);
    EXPECT_FALSE(game.pItems[0].piece->seat);
    EXPECT_TRUE(game.pReferences[game.pItems[0].pSolution]->isVisible) << "its place shows again";
    place(game, 1, placeOf(game, 0));  // onto a free place while the first is still off
    EXPECT_TRUE(game.hint().as<instructions::drag>());
}

// A wrong board shows each animal on its own place, and the same round comes again with other animals.
TEST_F(MemorizePositions, AWrongBoardIsShownAndDealtAgain) {
    auto& game = begin();
    const int round = game.pIteration;
    place(game, 0, placeOf(game, 1));
    const Ref<Skeleton> first = game.pItems[0].animal.figure, second = game.pItems[1].animal.figure;
    child.tap(game.pCheckButton->pDisplayGroup);
    child.run(1s);
    EXPECT_EQ(first->position(), placeOf(game, 0));
    EXPECT_EQ(second->position(), placeOf(game, 1)) << "an animal left unplaced is shown its place too";
    child.waitFor([&] { return game.pShowing; }, "the deal again");
    EXPECT_EQ(game.pIteration, round);
    EXPECT_TRUE(first->isRemoved());
}

}  // namespace
}  // namespace frostfin::memory

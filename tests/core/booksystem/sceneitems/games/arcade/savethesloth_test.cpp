/*
 * Follows the sloth's crossings without steering it, and jumps near the end of the path by setting
 * its index to 27. An index below 27 afterwards is the sign that a new crossing has begun. Saws
 * and their hint are watched across that change.
 */
#include "core/booksystem/sceneitems/games/arcade/savethesloth.h"

#include <set>

#include "core/gametest.h"
#include "core/libs/instructions/tap.h"

namespace frostfin {
namespace {

using arcade::savethesloth;

class SaveTheSloth : public GameTest {
protected:
    Ref<savethesloth::ChainSaw> awaitSaw() {
        child.waitFor([&] { return !game.pChainSaws.empty(); }, "a saw");
        return game.pChainSaws.front();
    }

    /// Knocks every saw down before it is in a finger's reach.
    void knockDownAll() {
        for (const auto& saw : game.pChainSaws) saw->figure->dispatchTouch({});
    }

    bool showsHint() const {
        // The hint has no member to ask, so it is searched for among the group's children. The
        // cast gives null for objects of other types.
        return std::ranges::any_of(game.pGameGroup->children(), [](const Ref<DisplayObject>& object) {
            return object.as<instructions::tap>() && object->isShown();
        });
    }

    savethesloth& game = (open("southam/savethesloth"), child.game<savethesloth>());
};

TEST_F(SaveTheSloth, TheHintIsFreedWhenThePathsEndRemovesItsSaw) {
    // Halting the saw brings up the hint, which must go when the saw does.
    awaitSaw()->halt();
    ASSERT_TRUE(showsHint());
    game.pIndex = 27;
    child.waitFor([&] { return game.pIndex < 27; }, "a new crossing");
    EXPECT_FALSE(showsHint());
    awaitSaw();
    EXPECT_TRUE(showsHint());
}

TEST_F(SaveTheSloth, AFallOnTheLastStepStartsTheNextCrossingOnce) {
    child.waitFor([&] { return game.pLives == 2; }, "a fall");
    game.pIndex = 27;
    child.waitFor([&] { return game.pIndex < 27; }, "a new crossing");
    const Millis start = now();
    awaitSaw();
    // A saw sooner than this would come from a start that the fall had set off in addition.
    EXPECT_GE(now() - start, 4900ms);
    // Another batch before the shortest pause between two would be a second crossing's.
    const std::size_t firstBatch = game.pChainSaws.size();
    child.run(1400ms);
    EXPECT_EQ(game.pChainSaws.size(), firstBatch);
}

TEST_F(SaveTheSloth, SawsKeepAwayFromTheSlothAndFromEachOther) {
    game.pLevel = 18;
    for (int frame = 0; frame < 2400; ++frame, child.step()) {
        // Filled afresh for each frame. An insert that fails means two saws cut the same piece,
        // and saws already knocked down are left out.
        std::set<std::size_t> held;
        for (const auto& saw : game.pChainSaws) {
            if (saw->pKnockedDown) continue;
            ASSERT_TRUE(held.insert(saw->cuttingPoint.piece).second);
            ASSERT_GT(std::abs(saw->figure->x - game.pSloth.pBack->x), 160);
        }
        // Clearing the saws every 50 frames makes room for new ones, so that many placements are
        // tried.
        if (frame % 50 == 0) knockDownAll();
    }
    EXPECT_GT(game.pScore, 100);
}

}  // namespace
}  // namespace frostfin

#include "core/booksystem/sceneitems/games/sortandclassify/classifyfallingobjects.h"

#include "core/gametest.h"

namespace frostfin::sortandclassify {
namespace {

using Falling = classifyfallingobjects::Falling;

// Every draw is an entry of the list; with only the baskets' entries the chance never grows, and with more a run
// of pictures that fit no basket is cut off by the eleventh.
TEST(FallingDraw, StaysInTheListAndNeverKeepsAChildWaitingLong) {
    for (const int entries : {2, 3, 5, 9})
        for (std::uint64_t seed = 1; seed <= 200; ++seed) {
            Random random(seed);
            FallingDraw draw;
            int run = 0;
            for (int i = 0; i < 300; ++i) {
                const int entry = draw.next(entries, random);
                ASSERT_GE(entry, 0);
                ASSERT_LT(entry, entries);
                run = entry < 2 ? 0 : run + 1;
                ASSERT_LE(run, 10) << entries << " entries, seed " << seed;
                if (entries == 2) {
                    ASSERT_EQ(draw.probability(), 0);
                }
            }
        }
}

class ClassifyFalling : public GameTest {
protected:
    classifyfallingobjects& openGame(const std::string& name) {
        open(name);
        pressPlayButton(child);
        child.waitForTurn();
        return child.game<classifyfallingobjects>();
    }
    /// The lowest picture in reach that the test wants, once one has come down so far.
    std::shared_ptr<Falling> nextInReach(classifyfallingobjects& game, std::function<bool(const Falling&)> wanted) {
        std::shared_ptr<Falling> found;
        child.waitFor(
            [&] {
                for (const auto& falling : game.pTrash)
                    if (!falling->object->isRemoved() && game.isInGrabBand(falling->object->y - 30) &&
                        falling->object->y < game.pBaskets[0].object->y - 80 && falling->touch.isActive() &&
                        wanted(*falling))
                        return (found = falling) != nullptr;
                return false;
            },
            "a picture in reach");
        return found;
    }
    int basketOf(const classifyfallingobjects& game, const Falling& falling) {
        for (int side = 0; side < 2; ++side)
            if (game.pBaskets[side].pId == falling.pId) return side;
        return -1;
    }
    void push(const Falling& falling, int side) {
        const Point at = Child::centreOf(falling.object);
        child.drag(at, at + Point{side == 0 ? -250.0 : 250.0, 0}, 200ms);
    }
};

// Into its own basket it scores; into the other, or let go in the middle, it falls out and costs nothing.
TEST_F(ClassifyFalling, OnlyAPictureInItsOwnBasketScores) {
    for (const std::string name : {"australia/classifyfallingcolors", "southam/classifyfallingobjects"}) {
        classifyfallingobjects& game = openGame(name);
        const auto fits = [&](const Falling& falling) { return basketOf(game, falling) >= 0; };

        const auto right = nextInReach(game, fits);
        push(*right, basketOf(game, *right));
        child.run(classifyfallingobjects::kThrowTime + classifyfallingobjects::kCatchDelay +
                  classifyfallingobjects::kCatchTime + 100ms);
        EXPECT_EQ(game.pScore, 1) << name;
        EXPECT_TRUE(right->object->isRemoved());

        const auto wrong = nextInReach(game, fits);
        push(*wrong, 1 - basketOf(game, *wrong));
        child.run(300ms);
        EXPECT_FALSE(wrong->touch.isActive()) << "a thrown picture takes no more touches";
        child.run(600ms);
        EXPECT_EQ(game.pScore, 1) << name;
        EXPECT_TRUE(wrong->object->isRemoved());

        const auto released = nextInReach(game, [](const Falling&) { return true; });
        const Point at = Child::centreOf(released->object);
        child.drag(at, at + Point{60, 0}, 200ms);
        child.run(classifyfallingobjects::kThrowTime + 100ms);
        EXPECT_TRUE(released->object->isRemoved());
        EXPECT_EQ(game.pScore, 1) << name;
    }
}

// A picture above the baskets' reach goes on falling under a finger.
TEST_F(ClassifyFalling, APictureAboveTheReachIgnoresTheFinger) {
    classifyfallingobjects& game = openGame("australia/classifyfallingcolors");
    std::shared_ptr<Falling> high;
    child.waitFor(
        [&] {
            for (const auto& falling : game.pTrash)
                if (falling->object->y > 150 && !game.isInGrabBand(falling->object->y + 60)) high = falling;
            return high != nullptr;
        },
        "a picture high up");
    const double y = high->object->y;
    child.press(Child::centreOf(high->object));
    child.run(200ms);
    EXPECT_GT(high->object->y, y);
    child.lift();
}

// The last right throw freezes the others; a new play clears them away, so none is left that cannot be touched.
TEST_F(ClassifyFalling, TheEndFreezesTheBoardAndARestartClearsIt) {
    classifyfallingobjects& game = openGame("australia/classifyfallingcolors");
    game.pObjectsToFinish = 1;
    const auto right = nextInReach(game, [&](const Falling& falling) { return basketOf(game, falling) >= 0; });
    child.waitFor([&] { return game.pTrash.size() >= 2; }, "another picture");
    push(*right, basketOf(game, *right));
    child.waitFor([&] { return !game.isInputOpen(); }, "the end");
    child.run(100ms);
    std::vector<std::pair<Ref<Group>, Point>> frozen;
    for (const auto& falling : game.pTrash)
        if (falling != right) frozen.emplace_back(falling->object, falling->object->position());
    ASSERT_FALSE(frozen.empty());
    child.run(1s);
    for (const auto& [object, place] : frozen) EXPECT_EQ(object->position(), place);

    game.startGame();
    pressPlayButton(child);
    child.waitForTurn();
    for (const auto& [object, place] : frozen) EXPECT_TRUE(object->isRemoved());
    EXPECT_EQ(game.pScore, 0);
}

}  // namespace
}  // namespace frostfin::sortandclassify

#include "core/booksystem/sceneitems/elasticbutton.h"
#include "core/booksystem/sceneitems/games/perception/placeincoordinatesbycoloraddition.h"
#include "core/gametest.h"

namespace frostfin::perception {
namespace {

using Game = placeincoordinatesbycoloraddition;

TEST(ColourCoordinates, AnObjectNeedsACellOfItsOwn) {
    const Headers headers{{"r", "b"}, {"b", "w"}};  // cells: r-b, r-w, b-b, b-w
    const struct {
        std::vector<ColourPair> objects;
        bool placeable;
    } cases[] = {{{{"b", "r"}, {"w", "b"}, {"b", "b"}}, true},
                 {{{"r", "b"}, {"b", "r"}}, false},  // the one cell of red and blue
                 {{{"b", "b"}, {"b", "b"}}, false},
                 {{{"w", "w"}}, false},
                 {{{"r", "w"}, {"r", "b"}, {"b", "w"}, {"b", "b"}}, true}};
    for (const auto& [objects, placeable] : cases) EXPECT_EQ(everyObjectHasACell(headers, objects), placeable);
}

// With more colours than rows, a draw can leave an object out; the headers are drawn again until none is, and
// content that no draw can serve is told apart.
TEST(ColourCoordinates, HeadersAreDrawnUntilEveryObjectHasACell) {
    const std::vector<std::string> colours{"r", "g", "b", "y", "w"};
    const std::vector<ColourPair> objects{{"r", "g"}, {"b", "y"}, {"w", "w"}};
    for (std::uint64_t seed = 1; seed <= 300; ++seed) {
        Random random(seed);
        const auto headers = drawHeaders(colours, 3, 3, objects, random);
        ASSERT_TRUE(headers) << seed;
        EXPECT_EQ(headers->rows.size(), 3u);
        EXPECT_EQ(headers->columns.size(), 3u);
        EXPECT_TRUE(everyObjectHasACell(*headers, objects));
    }
    Random random(1);
    EXPECT_FALSE(drawHeaders(colours, 3, 3, {{"r", "k"}}, random));
    EXPECT_FALSE(drawHeaders({"r", "g"}, 3, 3, {{"r", "g"}}, random)) << "too few colours";
}

class Coordinates : public GameTest {
protected:
    Game& openGame() {
        open("northam/coordinates");
        child.waitForTurn();
        return child.game<Game>();
    }
    /// Drags the object so that its picture ends this far to the right of the cell's centre.
    void dropBeside(Game& game, Game::Object& object, const Game::Cell& cell, double away) {
        const Point grab = game.pGameGroup->localToContent(object.group->position());
        const Point cellAt = game.pGameGroup->localToContent(
            game.pGameGroup->contentToLocal(cell.object->parent()->localToContent(cell.object->position())) +
            Point{away, 0});
        child.drag(grab, cellAt);
        child.run(600ms);
    }
    const Game::Cell& cellWhere(const Game& game, const Game::Object& object, bool fits) {
        for (const Game::Cell& cell : game.pBoxes)
            if (game.pHeaders.fits(cell.row, cell.column, object.colours) == fits && cell.target->isFree()) return cell;
        throw Failure("no such cell");
    }
};

// An object takes the nearest cell only strictly within reach and when it is free; lifted out, the cell is free.
TEST_F(Coordinates, AnObjectTakesTheNearestFreeCellWithinReach) {
    Game& game = openGame();
    Game::Object& first = game.pObjects[0];
    const Point home = first.group->position();
    const Game::Cell& cell = game.pBoxes[0];  // with no other cell to its left
    dropBeside(game, first, cell, -Game::kReach);
    EXPECT_EQ(first.piece->seat, nullptr);
    EXPECT_EQ(first.group->position(), home);
    dropBeside(game, first, cell, -(Game::kReach - 1));
    EXPECT_EQ(first.piece->seat, cell.target);
    EXPECT_FALSE(first.dots->isVisible);

    Game::Object& second = game.pObjects[1];
    dropBeside(game, second, cell, -10);
    EXPECT_EQ(second.piece->seat, nullptr) << "a taken cell sends it home";

    child.press(Child::centreOf(first.group));
    child.run(100ms);
    EXPECT_TRUE(cell.target->isFree());
    EXPECT_TRUE(first.dots->isVisible);
    child.lift();
}

// The check sends home only what is wrong, and a piece held through the verdict goes home unjudged, untouchable on
// its way.
TEST_F(Coordinates, ACheckSendsWrongObjectsHomeAndAHeldOneIsNotStranded) {
    Game& game = openGame();
    Game::Object &right = game.pObjects[0], &wrong = game.pObjects[1], &held = game.pObjects[2];
    dropBeside(game, right, cellWhere(game, right, true), 0);
    dropBeside(game, wrong, cellWhere(game, wrong, false), 0);
    const Point heldHome = held.group->position();

    child.tap(game.pCheckButton->pDisplayGroup);
    child.press(Child::centreOf(held.group));
    child.slideTo(Child::centreOf(game.pBoxes[8].object), 100ms);
    child.waitFor([&] { return !game.isInputOpen(); }, "the verdict");
    child.lift();
    child.run(100ms);
    EXPECT_TRUE(held.piece->drag->isGliding());
    child.press(Child::centreOf(held.group));
    child.run(100ms);
    EXPECT_FALSE(held.piece->drag->isHeld()) << "a piece on its way home takes no touches";
    child.lift();
    child.waitFor([&] { return game.isInputOpen(); }, "the next try");
    child.run(500ms);
    EXPECT_EQ(held.group->position(), heldHome);
    EXPECT_EQ(held.piece->seat, nullptr);
    EXPECT_NE(right.piece->seat, nullptr);
    EXPECT_EQ(wrong.piece->seat, nullptr);
    EXPECT_TRUE(wrong.dots->isVisible);
    EXPECT_EQ(game.pIteration, 1);
}

}  // namespace
}  // namespace frostfin::perception

/*
 * Plays the mazes that are walked with arrow buttons, opened by name as the app's own items, and
 * checks where the walker stands after each press. The tests tap an arrow, let some time pass and
 * read the walker's spot, given as row and column. How long they wait matters: 600 ms lets a step
 * finish, while 100 or 300 ms puts the next press into the middle of a step or of the pause after
 * a wall.
 */
#include "core/booksystem/sceneitems/games/direction/mazewitharrows.h"
#include "core/booksystem/sceneitems/games/direction/mazewithexample.h"
#include "core/gametest.h"

namespace frostfin::direction {
namespace {

class ArrowMazes : public GameTest {
protected:
    arrowmaze& openMaze(const std::string& name) {
        open(name);
        return child.game<arrowmaze>();
    }

    /// Returns where the walker stands afterwards.
    Spot press(arrowmaze& game, Side side, Millis wait = 600ms) {
        child.tap(game.button(side));
        child.run(wait);
        return game.pMazeRepresentation->pCharacter.spot;
    }
};

TEST_F(ArrowMazes, TheArrowsWaitForTheFirstMaze) {
    const arrowmaze& shipped = openMaze("europe/mazewitharrows");
    XmlNode element = shipped.pItemXML;
    // The opened item's element gets a play button, and a second game is built from it, so that
    // there is a time before the first maze.
    element.addChild(xmlparser::ParseXmlText(R"(<playbutton left="666" top="480">playbutton_big.png</playbutton>)")
                         .required("playbutton"));
    const auto game = newItem<mazewitharrows>(shipped.pDisplayGroup, element, shipped.pResourcePath);
    game->startGame();
    child.run(1300ms);
    child.tap(game->pPlayButton);
    // This tap comes at once after the play button's, before the maze takes arrows; the walker is
    // at {1, 2} only one step from its start in the end.
    child.tap(game->button(Side::east));
    child.run(1100ms);
    EXPECT_EQ(press(*game, Side::east), (Spot{1, 2}));
}

TEST_F(ArrowMazes, PressesAreIgnoredAfterAWallAndDuringAStep) {
    arrowmaze& game = openMaze("europe/mazewitharrows");
    // West of the first cell is a wall. 300 ms later the arrows are still shut, so the press to
    // the east is lost as well.
    EXPECT_EQ(press(game, Side::west, 300ms), (Spot{1, 1}));
    EXPECT_EQ(press(game, Side::east), (Spot{1, 1}));
    EXPECT_EQ(game.pMazeRepresentation->pCharacter.object->position(), Point());
    // The spot changes as the step begins: after 100 ms it is already {1, 2}, though the next
    // press is still ignored.
    EXPECT_EQ(press(game, Side::east, 100ms), (Spot{1, 2}));
    EXPECT_EQ(press(game, Side::west), (Spot{1, 2}));
    EXPECT_EQ(press(game, Side::west), (Spot{1, 1}));
}

TEST_F(ArrowMazes, TheColourMazeLeadsBackButNeverOutAndItsBoardStaysPut) {
    arrowmaze& game = openMaze("africa/colormazewitharrows");
    const Point corner = game.pMazeRepresentation->localToContent({});
    // Here the walker starts in column 0, outside the grid, and once inside it cannot go back
    // there.
    EXPECT_EQ(press(game, Side::south), (Spot{1, 0}));
    EXPECT_EQ(press(game, Side::east), (Spot{1, 1}));
    EXPECT_EQ(press(game, Side::south), (Spot{1, 1}));
    EXPECT_EQ(press(game, Side::east), (Spot{1, 2}));
    EXPECT_EQ(press(game, Side::west), (Spot{1, 1}));
    EXPECT_EQ(press(game, Side::west), (Spot{1, 1}));
    EXPECT_EQ(game.pMazeRepresentation->localToContent({}), corner);
}

TEST_F(ArrowMazes, TheExampleMazeOnlyTurnsItsWalkerBack) {
    arrowmaze& game = openMaze("northam/mazewithexample");
    press(game, Side::east);
    press(game, Side::east);
    // Looks early, while the sprite still plays the sequence of the step to the left.
    EXPECT_EQ(press(game, Side::west, 100ms), (Spot{1, 2}));
    EXPECT_FALSE(game.pGameFinished);
    EXPECT_EQ(child.game<mazewithexample>().pCharacterAnimation->pMainSprite->sequence(), "left");
}

TEST_F(ArrowMazes, TheExampleMazeBuildsNoSecondWalkerBesideItsBoard) {
    for (const auto& object : openMaze("northam/mazewithexample").pGameGroup->children())
        EXPECT_FALSE(object.as<Group>() && object.as<Group>()->children().front().as<Sprite>());
}

}  // namespace
}  // namespace frostfin::direction

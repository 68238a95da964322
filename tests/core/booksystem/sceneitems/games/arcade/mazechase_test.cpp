/*
 * Checks the maze game at two levels: its rules as plain functions on a small board, and the whole
 * game on the built page. Cells are written as row and column, both counted from 1, and the board
 * answers which are walls, paths or depot. The rules for excavators and player build on those
 * answers, so the board is tested first. The page tests start from the play button and wait for
 * the player to become active, except where the time before that is itself under test.
 */
#include "core/booksystem/sceneitems/games/arcade/mazechase.h"

#include <fstream>
#include <set>

#include "core/gametest.h"
#include "engine/render/bitmap.h"

namespace frostfin {
namespace {

using namespace arcade::chase;
using enum Way;
using arcade::mazechase;
using testing::ElementsAre;

// A wall round a loop of paths, with one depot cell in a corner.
Board smallMaze() {
    // A dot is a path, # a wall and D the depot, and 46 is the side of a cell. The rows hold 5, 3,
    // 5 and 2 dots, which gives the 15 free cells expected below.
    return Board({"#######", "#.....#", "#.#.#.#", "#.....#", "#.#.#D#", "#######"}, 46);
}

TEST(MazeChaseRules, TheBoardKnowsItsWallsPathsAndDepot) {
    const Board board = smallMaze();
    EXPECT_EQ(board.rows(), 6);
    EXPECT_EQ(board.columns(), 7);
    EXPECT_EQ(board.size(), (Size{322, 276}));
    // Places are x and y, while cells are row and column: {2, 3} lies at (3 - 1) * 46 = 92 across
    // and (2 - 1) * 46 = 46 down.
    EXPECT_EQ(board.place({2, 3}), (Point{92, 46}));

    const std::vector<Cell> free = board.freeCells();
    EXPECT_EQ(free.size(), 15u);
    EXPECT_EQ(free.front(), (Cell{2, 2}));
    EXPECT_EQ(free.back(), (Cell{5, 4}));
    EXPECT_TRUE(board.isDepot({5, 6}));
    EXPECT_TRUE(board.isWall({5, 6})) << "the excavators leave the depot by their route alone";
    for (const Cell beyond : {Cell{0, 3}, Cell{7, 1}, Cell{3, 8}, Cell{-1, -1}}) EXPECT_TRUE(board.isWall(beyond));

    using Rows = std::vector<std::string>;
    // A board is refused when it has no rows, an empty row, rows of unequal length or an unknown
    // character.
    for (const Rows& rows : {Rows{}, Rows{""}, Rows{"###", "##"}, Rows{"#.#", "#x#"}})
        EXPECT_THROW(Board(rows, 46), std::invalid_argument) << rows.size();
    EXPECT_THROW(Board({"#.#"}, 0), std::invalid_argument);
}

TEST(MazeChaseRules, AnExcavatorTurnsBackOnlyBeforeAWallAndPrefersItsGoal) {
    const Board board = smallMaze();
    // All four neighbours of {4, 4} are open, but left would be turning back and is left out. At
    // {2, 2} a wall stands ahead on the left, so turning back to the right is allowed.
    EXPECT_THAT(allowedWays(board, {4, 4}, right), ElementsAre(up, down, right));
    EXPECT_THAT(allowedWays(board, {2, 2}, left), ElementsAre(down, right));

    Random random(1);
    // Fifty draws gathered in a set show which ways can be chosen at all, whatever their order.
    // Towards {5, 6} both down and right lead nearer, so both must turn up. Towards {4, 2} the one
    // nearer way, left, is not on offer, and the choice stays open.
    const auto choices = [&](std::optional<Cell> goal) {
        std::set<Way> ways;
        for (int draw = 0; draw < 50; ++draw) ways.insert(chooseWay({4, 4}, {up, down, right}, goal, random));
        return ways;
    };
    EXPECT_THAT(choices(Cell{5, 6}), ElementsAre(down, right));
    EXPECT_THAT(choices(Cell{2, 2}), ElementsAre(up));
    EXPECT_THAT(choices(Cell{4, 2}), ElementsAre(up, down, right)) << "no allowed way leads nearer";
    EXPECT_THAT(choices({}), ElementsAre(up, down, right));
}

TEST(MazeChaseRules, ThePlayerFollowsThePushOrSlidesAlongTheWall) {
    // A wall lies above {2, 3}, so a push up slides right if its sideways part is at least 20:
    // with 20 the player moves, with 19 it stops. The fifth case intends left with no push to the
    // left, and the player stops although the path is open.
    const struct {
        Cell from;
        Point push;
        Way intention, expected;
    } cases[] = {
        {{2, 3}, {20, -60}, up, right},    {{2, 3}, {19, -60}, up, stopped},  {{4, 4}, {25, -60}, up, up},
        {{4, 4}, {25, -60}, right, right}, {{4, 4}, {0, -60}, left, stopped}, {{2, 2}, {-60, 25}, left, down},
    };
    const Board board = smallMaze();
    for (const auto& [from, push, intention, expected] : cases)
        EXPECT_EQ(playerWay(board, from, push, intention), expected) << push.x << ", " << push.y;
}

TEST(MazeChaseRules, TheIntentionComesFromTheLatestMoves) {
    Gesture gesture({0, 0});
    gesture.moveTo({100, 0});
    // Nineteen small moves climb 38, which the first sideways 100 still outweighs. With the
    // twentieth that stretch is no longer among the latest moves, and the climb alone decides.
    for (int move = 1; move < 20; ++move) gesture.moveTo({100, -2.0 * move});
    EXPECT_EQ(gesture.intention(), right);
    gesture.moveTo({100, -40});
    EXPECT_EQ(gesture.intention(), up);
}

class MazeChase : public GameTest {
protected:
    MazeChase() {
        child.run(1300ms);
        child.tap(game.pPlayButton);
    }

    void awaitPlay() {
        child.waitFor([&] { return game.pPlayer.pActive; }, "the level");
    }

    mazechase& game = (open("southam/mazechase"), child.game<mazechase>());
};

// The game takes its maze from the page's scene, and the page's picture draws the same one where the game puts it.
TEST_F(MazeChase, TheBoardComesFromTheSceneAndLiesOnThePicturesMaze) {
    const Board& board = game.pBoard;
    EXPECT_EQ(board.freeCells().size(), 132u);
    EXPECT_EQ(board.size(), (Size{19 * 46, 15 * 46}));
    for (std::size_t slot = 0; slot < 4; ++slot) {
        Cell cell = berth(slot).start;
        EXPECT_TRUE(board.isDepot(cell)) << slot;
        // Depot cells count as walls, so the way out is a fixed route. Walking it from each of the
        // four berths must end on the same free cell.
        for (const Way way : berth(slot).exitRoute) cell = cell.towards(way);
        EXPECT_EQ(cell, (Cell{8, 10})) << slot;
    }
    EXPECT_FALSE(board.isWall({8, 10}));

    std::ifstream file(std::filesystem::path(BUILT_RESOURCES) / "books/southam/mazechase/background.jpg");
    const Bitmap picture = decodeImage({std::istreambuf_iterator(file), {}}).value();
    for (int row = 1; row <= board.rows(); ++row)
        for (int column = 1; column <= board.columns(); ++column) {
            // The game's area covers the page, as the picture does.
            const Point place =
                game.pGameGroup->contentToLocal(game.pBoardRepresentation->localToContent(board.place({row, column})));
            const Pixel pixel = picture.at(int(place.x), int(place.y));
            const bool isSand = pixel.r > 225 && pixel.g > 200 && pixel.b > 135 && pixel.b < 195;
            // Two booleans that must differ: the picture shows sand exactly where the board has no
            // wall. Depot cells count as wall here too.
            EXPECT_NE(isSand, board.isWall({row, column})) << row << ", " << column;
        }
}

TEST_F(MazeChase, AFingerPutDownDuringTheBannerSteersFromWhereItIs) {
    const Point finger = Child::centreOf(game.pControls) + Point{100, 0};
    child.press(finger);
    awaitPlay();
    // A move of 1 from where the finger was put down must not steer, though the finger is 99 right
    // of the controls' centre. At 50 to the left the player goes one column left, from 10 to 9.
    child.moveTo(finger - Point{1, 0});
    child.step(2);
    EXPECT_EQ(game.getPlayerPosition(), (Cell{4, 10}));
    child.moveTo(finger - Point{50, 0});
    child.step();
    EXPECT_EQ(game.getPlayerPosition(), (Cell{4, 9}));
}

TEST_F(MazeChase, ACardLostToAnExcavatorIsBackInTheNextLevel) {
    awaitPlay();
    // A player who cannot be caught stays out of the way while the excavators clear the board,
    // which ends the level without any steering.
    game.pPlayer.pInmortal = true;
    child.waitFor([&] { return game.pLevel == 2; }, "the hunters to clear the board", 10min);
    EXPECT_EQ(game.pNotSavedTrees.label->text(), "9");
    EXPECT_FALSE(isInPlay(game.pCard));
    awaitPlay();
    EXPECT_TRUE(isInPlay(game.pCard));
    EXPECT_EQ(game.pEnemies.size(), 1u);
}

TEST_F(MazeChase, ACatchFreezesTheExcavatorsAndTheRestartProtectsThePlayer) {
    awaitPlay();
    const Ref<enemy> first = game.pEnemies.front(), last = game.pEnemies.back();
    // Taken before the excavator sets off, since the player is put on this very spot after the
    // restart.
    const Point berth = last->position();
    game.pPlayer.image->setPosition(first->position());
    child.run(1900ms);
    EXPECT_EQ(game.pLivesLeft, 3);
    EXPECT_EQ(first->pPosition, (Cell{9, 10}));

    awaitPlay();
    game.pPlayer.image->setPosition(berth);
    child.run(1200ms);
    EXPECT_EQ(game.pLivesLeft, 3);
    // By now the excavator should be within one cell of the depot's exit. A late start would leave
    // it short of there, and a second start would upset its route.
    EXPECT_LE(distance(last->position(), game.pBoard.place({8, 10})), game.pBoard.cellSize())
        << "it set off once, and at once";
}

}  // namespace
}  // namespace frostfin

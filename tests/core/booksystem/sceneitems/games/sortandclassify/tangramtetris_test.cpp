#include "core/booksystem/sceneitems/games/sortandclassify/tangramtetris.h"

#include "core/gametest.h"
#include "core/libs/xmlparser.h"
#include "engine/data/json.h"
#include "players/sortandclassify/blockpuzzle.h"

namespace frostfin::sortandclassify {
namespace {

using namespace tetrominoes;

const std::vector<Shape> kShapes{readShape("1111", "#ffd2ef"), readShape("1/1/1/1", "#78b4f3"),
                                 readShape("11/11", "#6ff3b4")};

/// Four pieces on a 4 x 4 board, as the generator writes them: a flat bar, two squares and another flat bar.
const std::string kBoard = R"([{"rows": 4, "columns": 4, "pieceNumber": 5, "board": [
    [{"id": 1, "type": 1}, {"id": 1, "type": 1}, {"id": 1, "type": 1}, {"id": 1, "type": 1}],
    [{"id": 2, "type": 3}, {"id": 2, "type": 3}, {"id": 3, "type": 3}, {"id": 3, "type": 3}],
    [{"id": 2, "type": 3}, {"id": 2, "type": 3}, {"id": 3, "type": 3}, {"id": 3, "type": 3}],
    [{"id": 4, "type": 1}, {"id": 4, "type": 1}, {"id": 4, "type": 1}, {"id": 4, "type": 1}]]}])";

std::vector<StoredBoard> read(const std::string& text) {
    return readBoards(Json::parse(text).value(), kShapes, "boards.json");
}

/// The board with every `from` after the first `after` made `to`.
std::string spoilt(const std::string& from, const std::string& to, const std::string& after = "\"board\"") {
    std::string text = kBoard;
    for (std::size_t at = text.find(from, text.find(after)); at != std::string::npos;
         at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

TEST(Tetrominoes, ShapesAreReadRowByRowAndMustBeTight) {
    EXPECT_EQ(readShape("10/10/11", "").cells, (std::vector<Cell>{{0, 0}, {1, 0}, {2, 0}, {2, 1}}));
    EXPECT_EQ(readShape("001/111", "").cells, (std::vector<Cell>{{0, 2}, {1, 0}, {1, 1}, {1, 2}}));
    for (const char* bad : {"", "12", "00/11", "10/10", "1 1"}) EXPECT_THROW(readShape(bad, ""), XmlError) << bad;
}

// A spoilt file is reported, not played: a piece that does not fit its hole could leave a board that never ends.
TEST(Tetrominoes, ABoardThatIsNotWhollyCoveredByWholePiecesIsRefused) {
    ASSERT_EQ(read(kBoard).size(), 1u);
    EXPECT_EQ(read(kBoard).front().pieceNumber, 5);
    const struct {
        std::string text, what;
    } cases[] = {
        {"{}", "no list"},
        {"[]", "no board"},
        {spoilt(R"("pieceNumber": 5)", R"("pieceNumber": 0)", ""), "no pieces to draw"},
        {spoilt(R"([{"id": 4, "type": 1}, {"id": 4, "type": 1}, )", "[", "[{\"id\": 4"), "not a rectangle"},
        {spoilt(R"({"id": 4, "type": 1}, {"id": 4, "type": 1}]])", R"({"id": 4, "type": 1}, {"type": 1}]])"), "a hole"},
        {spoilt(R"({"id": 4, "type": 1}]])", R"({"id": 4, "type": 4}]])"), "an unknown shape"},
        {spoilt(R"({"id": 3, "type": 3}, {"id": 3, "type": 3}],)", R"({"id": 3, "type": 1}, {"id": 3, "type": 3}],)"),
         "a piece of two shapes"},
        {spoilt(R"("id": 4,)", R"("id": 6,)"), "numbered with a gap"},
        {spoilt(R"({"id": 2, "type": 3}, {"id": 3, "type": 3})", R"({"id": 3, "type": 3}, {"id": 2, "type": 3})"),
         "pieces that are not their shapes"},
    };
    for (const auto& [text, what] : cases) EXPECT_THROW(read(text), XmlError) << what;
}

TEST(Tetrominoes, PiecesTakenOutLeaveTheirHolesAndAlwaysSomeComeOut) {
    const std::vector<StoredBoard> boards = read(kBoard);
    Random random(1);
    const struct {
        int wanted;
        std::size_t least, most;
    } cases[] = {{1, 1, 1}, {3, 2, 3}, {9, 3, 4}, {0, 1, 1}};
    // The ids are drawn from 1 to 5, and no piece bears the 5.
    for (const auto& [wanted, least, most] : cases)
        for (int draw = 0; draw < 200; ++draw) {
            const Dealt dealt = takeOut(boards.front(), wanted, random);
            EXPECT_GE(dealt.types.size(), least) << wanted;
            EXPECT_LE(dealt.types.size(), most) << wanted;
            int holes = 0;
            for (const auto& row : dealt.board)
                for (const BoardCell& cell : row) holes += !cell.id;
            EXPECT_EQ(holes, 4 * getLength(dealt.types)) << wanted;
        }
}

TEST(Tetrominoes, APieceFitsOnlyWhollyOnHoles) {
    Board board(4, std::vector<BoardCell>(4));
    const Shape& upright = kShapes[1];
    EXPECT_FALSE(fits(board, upright, {1, 0})) << "its foot would stand below the last row";
    EXPECT_FALSE(fits(board, upright, {0, -1}));
    EXPECT_TRUE(fits(board, upright, {0, 3}));
    cover(board, upright, {0, 3}, 1000);
    EXPECT_FALSE(fits(board, kShapes[0], {2, 0})) << "the flat bar would lie on the upright one";
    cover(board, upright, {0, 3}, {});
    EXPECT_TRUE(fits(board, kShapes[0], {2, 0})) << "lifted, the upright bar frees its cells";
}

class BlockPuzzle : public GameTest {
protected:
    tangramtetris& openGame() {
        open("europe/tangramtetris");
        child.waitFor([&] { return blockpuzzle::isDealt(child.game<tangramtetris>()); }, "the first board");
        return child.game<tangramtetris>();
    }
    void fillBoard(tangramtetris& game) {
        const std::vector<Cell> corners = blockpuzzle::solve(child, game);
        for (std::size_t i = 0; i < corners.size(); ++i) {
            blockpuzzle::lay(child, game, game.pPieces[i], corners[i]);
            child.run(100ms);
            ASSERT_EQ(game.pPieces[i].pPlace, corners[i]);
        }
    }
};

// Each board of the file in turn: its pieces are taken out, found in the tray, and dragged back until it is full.
TEST_F(BlockPuzzle, EveryBoardOfTheFileIsFilledThroughDrags) {
    tangramtetris& game = openGame();
    const std::vector<StoredBoard> boards = game.pPuzzlesDB;
    ASSERT_EQ(boards.size(), 200u);
    game.pIterations = 1000;
    // The board on screen is filled while the next one waits to be dealt.
    for (const StoredBoard& board : boards) {
        game.pPuzzlesDB = {board};
        const int round = game.pIteration;
        fillBoard(game);
        ASSERT_FALSE(game.isInputOpen()) << "a full board is praised";
        child.waitFor([&] { return game.pIteration > round && blockpuzzle::isDealt(game); }, "the next board");
    }
    fillBoard(game);
    EXPECT_FALSE(game.isInputOpen());
}

// Let go before it has grown, a piece is laid at its full size; lifted out again, it frees its hole.
TEST_F(BlockPuzzle, AQuickDropLaysThePieceWholeAndLiftingItFreesItsHole) {
    tangramtetris& game = openGame();
    // With a single piece out, laying it would end the board.
    while (game.pPieces.size() < 2) {
        const int round = game.pIteration;
        fillBoard(game);
        child.waitFor([&] { return game.pIteration > round && blockpuzzle::isDealt(game); }, "the next board");
    }
    const std::vector<Cell> corners = blockpuzzle::solve(child, game);
    const tangramtetris::Piece& piece = game.pPieces.front();
    const Point grip = Child::centreOf(piece.pCells.front());
    const Point corner = game.pGameGroup->localToContent(piece.group->position());
    const Point target = game.pPuzzleRepresentation->localToContent(
        {corners.front().column * game.pCellSize, corners.front().row * game.pCellSize});
    child.press(grip);
    child.step();
    child.slideTo(target + (grip - corner), kFrameTime);
    child.lift();
    child.step();
    ASSERT_EQ(piece.pPlace, corners.front());
    EXPECT_EQ(piece.group->xScale, 1);
    // On the board a finger takes it by its cells alone, and not by the wider grip it has in the tray.
    Rect cells = piece.pCells.front()->contentBounds();
    for (const auto& cell : piece.pCells) cells = cells.united(cell->contentBounds());
    EXPECT_EQ(piece.pGrip->contentBounds().rounded(), cells.rounded());
    EXPECT_EQ(Child::centreOf(piece.pCells.front()),
              game.pPuzzleRepresentation->localToContent(
                  {(corners.front().column + piece.pCells.front()->position().x / game.pCellSize) * game.pCellSize,
                   (corners.front().row + piece.pCells.front()->position().y / game.pCellSize) * game.pCellSize}));

    // Taken off and dropped where it does not fit, it goes back to the tray, and its hole is a hole again.
    blockpuzzle::lay(child, game, piece, {7, 7});
    child.run(400ms);
    EXPECT_EQ(piece.pPlace, std::nullopt);
    EXPECT_EQ(piece.group->position(), piece.pOriginal);
    EXPECT_EQ(piece.group->xScale, piece.pInitScale);
    blockpuzzle::lay(child, game, piece, corners.front());
    child.run(100ms);
    EXPECT_EQ(piece.pPlace, corners.front());
}

}  // namespace
}  // namespace frostfin::sortandclassify

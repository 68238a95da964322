#include "core/booksystem/sceneitems/games/direction/pipes.h"

#include "core/gametest.h"
#include "core/globals.h"
#include "core/libs/tablehelper.h"
#include "core/usersmanagement/usersmanager.h"

namespace frostfin::direction {
namespace {

class PipesGame : public GameTest {
protected:
    pipes& openGame() {
        open("australia/pipes");
        return child.game<pipes>();
    }

    /// Turns the pieces of the way, as laid, into place, and returns a piece that lies off the way.

    static bool wouldRun(const pipes& game) {
        PipeGrid trial = *game.pMaze;
        return trial.runWater().second;
    }
};

TEST_F(PipesGame, ARoundIsWonOncePaidOnceAndAFurtherTurnSendsNoSecondWater) {
    pipes& game = openGame();
    // Along the way, each piece is turned until the water passes it.
    const std::vector<Spot> path = game.pMaze->path();
    for (std::size_t i = 1; i < path.size(); ++i) {
        const auto view = std::ranges::find(game.pPieces, path[i], &pipes::PieceView::pCell);
        ASSERT_NE(view, game.pPieces.end());
        for (int turn = 0; turn < 4 && getLength(PipeGrid(*game.pMaze).runWater().first) <= static_cast<int>(i);
             ++turn) {
            child.tap(view->group);
            child.run(120ms);
        }
    }
    ASSERT_TRUE(wouldRun(game));
    pipes::PieceView* decoy = nullptr;
    for (pipes::PieceView& view : game.pPieces)
        if (!hasItem(game.pMaze->path(), view.pCell)) decoy = &view;
    ASSERT_TRUE(decoy);
    const int coins = gUsersManager->getCurrentUserCoins();
    const int round = game.pIteration;
    // One turn more sets the water going; a turn of a piece off the way while it runs sets it going again.
    child.tap(decoy->group);
    child.run(pipes::kCheckDelay + 200ms);
    child.tap(decoy->group);
    child.runUntil([&] { return game.pGameFinished; }, 10s);
    ASSERT_TRUE(game.pGameFinished);
    EXPECT_FALSE(game.pCurrentCheckId) << "the water of the win is spent";
    child.tap(decoy->group);
    child.run(2000ms);
    EXPECT_EQ(gUsersManager->getCurrentUserCoins(), coins + pipes::kCoinsPerWin);
    child.runUntil([&] { return game.pIteration > round; }, 5s);
    EXPECT_EQ(game.pIteration, round + 1);
    EXPECT_FALSE(game.pGameFinished);
}

TEST_F(PipesGame, QuickTurnsMakeOneCheckAfterTheLast) {
    pipes& game = openGame();
    pipes::PieceView& piece = game.pPieces.back();
    const double start = piece.pCurrentRotation;
    for (int turn = 0; turn < 3; ++turn) {
        child.tap(piece.group);
        child.run(300ms);
    }
    EXPECT_EQ(piece.pCurrentRotation, start + 270);
    const auto id = game.pCurrentCheckId;
    child.run(pipes::kCheckDelay);
    EXPECT_EQ(game.pCurrentCheckId, id);
}

}  // namespace
}  // namespace frostfin::direction

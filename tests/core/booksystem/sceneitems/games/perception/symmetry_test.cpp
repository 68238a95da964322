#include "core/booksystem/sceneitems/elasticbutton.h"
#include "core/booksystem/sceneitems/games/perception/simetrycolordots.h"
#include "core/gametest.h"

namespace frostfin::perception {
namespace {

using Piece = DropTargets::Piece;

class SymmetryDots : public GameTest {
protected:
    simetrycolordots& openGame() {
        open("asia/symmetry");
        child.waitForTurn();
        child.run(600ms);
        return child.game<simetrycolordots>();
    }
    /// Drags a copy of the palette's kind onto the point, and lets it settle.
    void putCopy(const simetrycolordots& game, int kind, Point onto) {
        child.drag(Child::centreOf(game.pMenu.at(kind - 1).picture), onto);
        child.run(400ms);
    }
    static Point centreOf(const simetrycolordots::WhiteDot& white) { return Child::centreOf(white.picture); }
    static int wrongKind(const simetrycolordots::WhiteDot& white) { return white.pSolution % 4 + 1; }
};

// White dot k mirrors model dot k: in the same row, as far from the grid's middle, on the other side.
TEST_F(SymmetryDots, EachWhiteDotMirrorsItsModelDot) {
    simetrycolordots& game = openGame();
    const Point model = Child::centreOf(game.pLeftGroup), answer = Child::centreOf(game.pRightGroup);
    ASSERT_EQ(game.pDots.size(), game.pWhiteDots.size());
    for (std::size_t k = 0; k < game.pDots.size(); ++k) {
        const Point dot = Child::centreOf(game.pDots[k]), white = centreOf(game.pWhiteDots[k]);
        EXPECT_NEAR(dot.x - model.x, answer.x - white.x, 0.5) << k;
        EXPECT_NEAR(dot.y - model.y, white.y - answer.y, 0.5) << k;
        EXPECT_EQ(game.pDots[k]->file(), game.pMenu.at(game.pWhiteDots[k].pSolution - 1).picture->file());
    }
}

// A copy let go out of reach, or over a taken white dot, flies back and vanishes; the palette keeps its dot.
TEST_F(SymmetryDots, ACopyWithNoPlaceVanishes) {
    simetrycolordots& game = openGame();
    const auto& white = game.pWhiteDots.front();
    putCopy(game, white.pSolution, centreOf(white));
    ASSERT_EQ(white.target->held.size(), 1u);
    putCopy(game, 1, centreOf(white) + Point{0, -12});
    EXPECT_EQ(white.target->held.size(), 1u);
    putCopy(game, 1, centreOf(white) + Point{0, -220});
    EXPECT_EQ(game.pBoard.pieces().size(), 1u) << "only the copy on the white dot is left";
    for (const auto& dot : game.pMenu) EXPECT_FALSE(dot.picture->isRemoved());

    // Lifting it off the white dot frees it at once.
    child.press(centreOf(white));
    child.run(100ms);
    EXPECT_TRUE(white.target->isFree());
    child.slideTo(centreOf(white) + Point{0, -220});
    child.lift();
    child.run(400ms);
    EXPECT_TRUE(game.pBoard.pieces().empty());
}

// The check sends back only the wrong copies; one held through the verdict flies back too, untouchable, and goes.
TEST_F(SymmetryDots, ACheckSendsBackWrongCopiesAndAHeldOneIsNotStranded) {
    simetrycolordots& game = openGame();
    const auto &right = game.pWhiteDots[0], &wrong = game.pWhiteDots[1];
    putCopy(game, right.pSolution, centreOf(right));
    putCopy(game, wrongKind(wrong), centreOf(wrong));

    child.tap(game.pCheckButton->pDisplayGroup);
    child.press(Child::centreOf(game.pMenu.front().picture));
    child.slideTo(centreOf(game.pWhiteDots[2]), 100ms);
    child.waitFor([&] { return !game.isInputOpen(); }, "the verdict");
    child.lift();
    child.run(60ms);
    std::vector<Piece*> flying;
    for (Piece* piece : game.pBoard.pieces())
        if (!piece->seat) flying.push_back(piece);
    ASSERT_FALSE(flying.empty());
    for (Piece* piece : flying) EXPECT_FALSE(piece->drag->isEnabled) << "a copy on its way back takes no touches";
    child.waitFor([&] { return game.isInputOpen(); }, "the next try");
    child.run(400ms);
    ASSERT_EQ(game.pBoard.pieces().size(), 1u);
    EXPECT_EQ(game.pBoard.pieces().front()->seat, right.target);
    EXPECT_TRUE(wrong.target->isFree());
    EXPECT_EQ(game.pIteration, 1);
}

}  // namespace
}  // namespace frostfin::perception

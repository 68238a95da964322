#include "core/booksystem/sceneitems/games/common/piecetray.h"

#include "core/booksystem/sceneitems/games/common/piecestest.h"

namespace frostfin {
namespace {

class PieceTrayTest : public SharedPiece {
protected:
    static constexpr Rect kWindow{100, 100, 300, 700};  // left, top, right, bottom

    PieceTrayTest() {
        tray.emplace(*game, board,
                     PieceTray::Rules{.window = kWindow,
                                      .pitch = 150,
                                      .scale = 0.5,
                                      .onTakeOut = [this](const Ref<DisplayObject>&) { ++takenOut; },
                                      .onLift = [this](const Ref<DisplayObject>&) { ++lifted; },
                                      .onDrop = [this](const Ref<DisplayObject>& piece) { return piece->x > 900; },
                                      .onTap = [this](const Ref<DisplayObject>& piece) { tapped.push_back(piece); }});
        for (int k = 0; k < 6; ++k) {
            pieces.push_back(newRect(board, Rect::around({}, {160, 160})));
            tray->add(pieces.back());
        }
        run(500ms);
    }

    /// Where the piece in this place of the column shows.
    Point shownAt(int index) const { return tray->view()->content()->localToContent(tray->placeOf(index)); }

    std::optional<PieceTray> tray;
    std::vector<Ref<DisplayObject>> pieces;
    std::vector<Ref<DisplayObject>> tapped;
    int takenOut = 0, lifted = 0;
};

TEST_F(PieceTrayTest, APiecePulledSidewaysLeavesTheColumnAndOnePulledUpScrollsIt) {
    EXPECT_EQ(tray->pieces(), pieces);
    EXPECT_EQ(shownAt(0), (Point{200, 175}));
    EXPECT_DOUBLE_EQ(pieces[0]->xScale, 0.5);

    drag(shownAt(1), {600, 300});
    EXPECT_EQ(takenOut, 1);
    EXPECT_EQ(pieces[1]->parent(), board);
    EXPECT_DOUBLE_EQ(pieces[1]->xScale, 1);
    EXPECT_NEAR(pieces[1]->x, 600, 1);
    run(500ms);
    EXPECT_EQ(tray->pieces().size(), 5u);
    EXPECT_EQ(tray->pieces()[1], pieces[2]);
    EXPECT_EQ(pieces[2]->position(), tray->placeOf(1));

    drag(shownAt(3), {210, 150});
    run(1s);
    EXPECT_LT(tray->view()->offset(), -100);
    EXPECT_EQ(tray->pieces().size(), 5u);
    EXPECT_EQ(takenOut, 1);
}

TEST_F(PieceTrayTest, APieceLetGoOverTheColumnGoesBackWhereItsHeightPutsIt) {
    drag(shownAt(0), {600, 300});
    drag({600, 300}, {200, 280});
    run(500ms);
    EXPECT_EQ(tray->pieces()[1], pieces[0]);
    EXPECT_DOUBLE_EQ(pieces[0]->xScale, 0.5);

    // The board takes one, and a piece let go elsewhere stays where it is.
    drag(shownAt(0), {1000, 300});
    run(500ms);
    drag(shownAt(0), {600, 500});
    run(500ms);
    EXPECT_EQ(tray->pieces().size(), 4u);
    EXPECT_NEAR(pieces[0]->x, 600, 1);

    tap(shownAt(0));
    EXPECT_THAT(tapped, testing::ElementsAre(tray->pieces()[0]));
    game->closeInput();
    drag(shownAt(0), {600, 700});
    tap(shownAt(0));
    EXPECT_EQ(tray->pieces().size(), 4u);
    EXPECT_EQ(tapped.size(), 1u);
}

// A finger that goes 4 one way and 4 back has travelled 8, and its direction counts although it is back where it
// came down. Picked up on the board a piece can be moved again, until the board fixes it.
TEST_F(PieceTrayTest, AWaveringFingerCountsAllItsWayAndAFixedPieceStays) {
    const Point start = shownAt(0);
    press(start);
    moveTo(start + Point{4, 0});
    EXPECT_EQ(takenOut, 0);
    moveTo(start);
    EXPECT_EQ(takenOut, 1);
    EXPECT_FALSE(tray->holds(pieces[0]));
    slideTo({1000, 300});
    lift();
    EXPECT_EQ(lifted, 1);

    drag({1000, 300}, {950, 400});
    EXPECT_EQ(lifted, 2);
    EXPECT_NEAR(pieces[0]->y, 400, 1);
    tray->fix(pieces[0]);
    drag({950, 400}, {600, 500});
    EXPECT_EQ(lifted, 2);
    EXPECT_NEAR(pieces[0]->y, 400, 1);
    EXPECT_TRUE(tray->holds(pieces[1]));
}

}  // namespace
}  // namespace frostfin

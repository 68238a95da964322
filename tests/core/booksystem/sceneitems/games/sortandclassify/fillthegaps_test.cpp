/*
 * Plays the gap-filling page through a simulated child that drags pieces on screen, then reads the
 * pieces' state, the round counter and the number of "gameKO" events. The fixture offers the
 * shipped page, which judges a piece as it is dropped, and a second game built from the same XML
 * with a check button, which judges when the button is tapped. Drop points are given in the game's
 * own coordinates and converted on the way to the finger. The second game has to be started before
 * it has a board to play on.
 */
#include "core/booksystem/sceneitems/games/sortandclassify/fillthegaps.h"

#include "core/booksystem/itembuilder.h"
#include "core/booksystem/sceneitems/elasticbutton.h"
#include "core/gametest.h"
#include "players/sortandclassify/fillthegaps.h"

namespace frostfin::sortandclassify {
namespace {

using namespace testing;

constexpr char kGaps[] = "africa/fillthegaps";

class FillTheGaps : public GameTest {
protected:
    fillthegaps& shipped() {
        open(kGaps);
        child.waitForTurn();
        return child.game<fillthegaps>();
    }
    /// The shipped game again, judged by a check button.
    fillthegaps& withCheckButton() {
        // The second game is built into the display group of the first, so the shipped page is
        // paused to keep it from running alongside.
        fillthegaps& page = shipped();
        page.pause();
        XmlNode element = page.pItemXML;
        element.addChild(
            xmlparser::ParseXmlText(
                R"(<checkbutton left="1190" top="750" width="140" height="140">checkbutton.png</checkbutton>)")
                .required("checkbutton"));
        // The fixture holds the new game, which keeps the returned reference valid for the whole
        // test.
        checked = newItem<fillthegaps>(page.pDisplayGroup, element, page.pResourcePath);
        checked->pDisplayGroup->addEventListener("gameKO", [this](const Event&) { ++wrongs; });
        return *checked;
    }
    // Building the game deals nothing, so a test that plays the second game calls this first;
    // pieces can be dragged once input is open.
    void start(fillthegaps& game) {
        game.startGame();
        child.runUntil([&] { return game.isInputOpen(); });
    }
    Point onScreen(const fillthegaps& game, Point point) { return game.pGameGroup->localToContent(point); }
    // The finger takes the piece by its centre and lets go at the given game point. The 600 ms
    // afterwards let a snap or a glide home finish, so callers can compare resting positions.
    void put(fillthegaps& game, std::size_t piece, Point to) {
        child.drag(Child::centreOf(game.pPuzzlePieces[piece].group), onScreen(game, to));
        child.run(600ms);
    }
    // Returns a list of its own, so a caller can loop over it while its drags change which pieces
    // are solved.
    std::vector<std::size_t> loose(const fillthegaps& game) {
        std::vector<std::size_t> indices;
        for (std::size_t i = 0; i < game.pPuzzlePieces.size(); ++i)
            if (!game.pPuzzlePieces[i].solved) indices.push_back(i);
        return indices;
    }
    bool isHome(const fillthegaps::Piece& piece) { return distance(piece.group->position(), piece.original) < 0.5; }
    void check(fillthegaps& game) {
        child.tap(game.pCheckButton->pDisplayGroup);
        child.run(1200ms);  // the button's answer, and a glide home
    }

    Ref<fillthegaps> checked;
    int wrongs = 0;
};

// Every picture's gaps, whichever start filled: a piece stays only in its own, and the picture is done with the last.
TEST_F(FillTheGaps, EveryGapAcceptsItsOwnPieceAndNoOther) {
    // Raises the number of rounds so that the game does not end before the loop has been through
    // the pictures.
    fillthegaps& game = shipped();
    game.pIterations = 100;
    int wrong = 0;
    game.pDisplayGroup->addEventListener("gameKO", [&](const Event&) { ++wrong; });
    for (std::size_t puzzle = 0; puzzle < game.pItemXML.children("puzzles", "puzzle").size(); ++puzzle) {
        // Rounds count from 1 and puzzles from 0, so the puzzle at index 2 is on screen in round
        // 3. The first one was already awaited when the page was opened.
        if (puzzle > 0) child.runUntil([&] { return game.pIteration == int(puzzle) + 1 && game.isInputOpen(); });
        const std::vector<std::size_t> pieces = loose(game);
        // With 8 pieces and 6 homes, 6 pieces are loose and 2 start in place; with fewer pieces
        // than homes all are loose.
        ASSERT_THAT(pieces, SizeIs(std::min<std::size_t>(game.pPuzzlePieces.size(), game.pPositions.size())));
        for (const std::size_t piece : pieces) {
            // Gaps that are already filled are tried too, and each must count exactly one miss.
            // The assertion stops the test if a piece sticks, because the later drags need it
            // loose.
            for (std::size_t gap = 0; gap < game.pPuzzlePieces.size(); ++gap) {
                if (gap == piece) continue;
                const int before = wrong;
                put(game, piece, game.pPuzzlePieces[gap].solution);
                ASSERT_FALSE(game.pPuzzlePieces[piece].solved) << "puzzle " << puzzle << " gap " << gap;
                EXPECT_EQ(wrong, before + 1);
                EXPECT_TRUE(isHome(game.pPuzzlePieces[piece]));
            }
            EXPECT_LT(distance(gaps::gapFor(game, game.pPuzzlePieces[piece]).value(),
                               onScreen(game, game.pPuzzlePieces[piece].solution)),
                      2)
                << "the gap of its shape, as a child finds it";
            // A drop about 78 units off, 60 across and 50 up, is still within reach, and the piece
            // must then snap exactly onto its solution.
            put(game, piece, game.pPuzzlePieces[piece].solution + Point{60, -50});
            ASSERT_TRUE(game.pPuzzlePieces[piece].solved);
            EXPECT_EQ(game.pPuzzlePieces[piece].group->position(), game.pPuzzlePieces[piece].solution);
        }
        EXPECT_TRUE(game.pGameFinished) << "the last piece ends the picture";
        // The counter starts at 1 plus the pieces already in place and goes up with each one
        // solved: with 8 pieces and 2 in place it runs from 3 to 9.
        EXPECT_EQ(game.pCurrentPiece, game.pNumPieces + 1);
    }
}

TEST_F(FillTheGaps, ThePiecesBeyondTheHomesStartInPlaceAndTheOthersTakeTheHomes) {
    fillthegaps& game = shipped();
    std::set<std::size_t> everInPlace;
    for (int deal = 0; deal < 40; ++deal) {
        // Deals a new board directly, without playing the last one, so that many draws can be
        // compared quickly.
        game.nextIteration();
        const int homes = std::ssize(game.pPositions);
        std::vector<Point> taken;
        for (std::size_t i = 0; i < game.pPuzzlePieces.size(); ++i) {
            const auto& piece = game.pPuzzlePieces[i];
            if (piece.solved) {
                everInPlace.insert(i);
                EXPECT_EQ(piece.group->position(), piece.solution);
                EXPECT_FALSE(piece.pEmpty);
            } else {
                taken.push_back(piece.original);
            }
        }
        EXPECT_EQ(std::ssize(taken), std::min(homes, game.pNumPieces));
        // The matcher pairs each taken place with a different entry of the list, so two pieces
        // sent to the same home would fail here as well.
        EXPECT_THAT(taken, IsSubsetOf(game.pPositions));
        EXPECT_EQ(game.pCurrentPiece, 1 + game.pNumPieces - std::ssize(taken));
    }
    EXPECT_THAT(everInPlace, SizeIs(Gt(1u))) << "which pieces start in place is drawn";
}

TEST_F(FillTheGaps, AMissSendsThePieceHomeAndInputReturnsAMomentLater) {
    fillthegaps& game = shipped();
    const std::size_t piece = loose(game).front();
    // 150 units off is out of the gap's reach, whereas the 78 of the earlier test is not.
    put(game, piece, game.pPuzzlePieces[piece].solution + Point{0, 150});
    EXPECT_TRUE(isHome(game.pPuzzlePieces[piece]));
    EXPECT_TRUE(game.isInputOpen());
}

TEST_F(FillTheGaps, WithACheckAPieceTakesOnlyTheNearestGapAndWhileItIsFree) {
    fillthegaps& game = withCheckButton();
    start(game);
    // Dealing goes on until every piece is loose, because the steps below pick pieces 0, 1 and 3
    // by index and need gaps 1 and 2 free at the start.
    game.nextIteration();  // the first picture, with no piece in place
    while (std::ssize(loose(game)) < game.pNumPieces) game.nextIteration();
    auto& pieces = game.pPuzzlePieces;
    // With a check button a wrong gap keeps the piece: it is only recorded as placed there, and
    // the gap counts as taken.
    put(game, 0, pieces[1].solution);
    EXPECT_EQ(pieces[0].pPlacedInto, 1u);
    EXPECT_FALSE(pieces[1].pEmpty);

    // Nearer to the taken gap than to the free one, though both are in reach: home.
    const Point between = pieces[1].solution + (pieces[2].solution - pieces[1].solution) * 0.45;
    // At 0.45 of the way the taken gap is the nearer one. Were taken gaps skipped in the search,
    // the piece would land in gap 2 instead of going home.
    put(game, 3, between);
    EXPECT_EQ(pieces[3].pPlacedInto, fillthegaps::kNoGap);
    EXPECT_TRUE(isHome(pieces[3]));

    // Lifted out, the gap is free again.
    put(game, 0, pieces[0].solution);
    EXPECT_EQ(pieces[0].pPlacedInto, 0u);
    EXPECT_TRUE(pieces[1].pEmpty);
    put(game, 3, pieces[1].solution);
    EXPECT_EQ(pieces[3].pPlacedInto, 1u);
}

TEST_F(FillTheGaps, TheCheckSendsHomeWhatSitsInAnotherGapAndPassesWhenEachIsInItsOwn) {
    fillthegaps& game = withCheckButton();
    start(game);
    auto& pieces = game.pPuzzlePieces;
    const std::vector<std::size_t> free = loose(game);
    // Three are needed: one to misplace, one to place rightly and one to leave out. With 0, 2 and
    // 5 free, piece 0 goes into gap 5, piece 2 into its own, and piece 5 stays at home.
    ASSERT_THAT(free, SizeIs(Ge(3u)));
    put(game, free[0], pieces[free.back()].solution);
    for (std::size_t i = 1; i + 1 < free.size(); ++i) put(game, free[i], pieces[free[i]].solution);
    check(game);
    EXPECT_EQ(wrongs, 1);
    EXPECT_TRUE(isHome(pieces[free[0]]));
    EXPECT_EQ(pieces[free[0]].pPlacedInto, fillthegaps::kNoGap);
    EXPECT_TRUE(pieces[free.back()].pEmpty);
    for (std::size_t i = 1; i + 1 < free.size(); ++i) EXPECT_EQ(pieces[free[i]].pPlacedInto, free[i]);

    // The check emptied the last gap, so both remaining pieces can now go to their own; the count
    // of misses must stay at 1.
    put(game, free[0], pieces[free[0]].solution);
    put(game, free.back(), pieces[free.back()].solution);
    check(game);
    EXPECT_EQ(wrongs, 1);
    EXPECT_TRUE(game.pGameFinished);
}

// The button answers a moment after its release: a press let go before the board is dealt, or while the last board
// was being won, is not about the board that is dealt then.
TEST_F(FillTheGaps, ACheckPressedBeforeTheBoardIsDealtJudgesNothing) {
    fillthegaps& game = withCheckButton();
    check(game);
    EXPECT_EQ(wrongs, 0) << "nothing is dealt yet";

    start(game);
    for (const std::size_t piece : loose(game)) put(game, piece, game.pPuzzlePieces[piece].solution);
    check(game);
    ASSERT_TRUE(game.pGameFinished);
    // Read after the win and before the next deal, so that the round reached below proves a new
    // board was dealt. Without that, a count of zero misses would say nothing about the late
    // press.
    const int round = game.pIteration;
    child.run(1300ms);  // let go late in the pause, so that the answer comes after the next deal
    child.tap(game.pCheckButton->pDisplayGroup);
    child.run(1500ms);
    EXPECT_EQ(game.pIteration, round + 1);
    EXPECT_EQ(wrongs, 0) << "the new board is not judged by the old press";
}

TEST_F(FillTheGaps, APieceLetGoWhileTheCheckIsPendingGoesHomeUnjudged) {
    fillthegaps& game = withCheckButton();
    start(game);
    const std::size_t piece = loose(game).front();
    auto& pieces = game.pPuzzlePieces;
    child.press(Child::centreOf(pieces[piece].group));
    child.slideTo(onScreen(game, pieces[piece].solution));
    // Set by hand while the piece is still under the finger, to stand for a check that is under
    // way at the moment of release.
    game.pGameFinished = true;
    child.lift();
    child.run(600ms);
    EXPECT_TRUE(isHome(pieces[piece]));
    EXPECT_EQ(pieces[piece].pPlacedInto, fillthegaps::kNoGap);
    EXPECT_TRUE(pieces[piece].pEmpty);

    // Reopens the board to show that the refused drop has not left the piece deaf to touches.
    game.pGameFinished = false;
    put(game, piece, pieces[piece].solution);
    EXPECT_EQ(pieces[piece].pPlacedInto, piece) << "the piece answers again";
}

}  // namespace
}  // namespace frostfin::sortandclassify

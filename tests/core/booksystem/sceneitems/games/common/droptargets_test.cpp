/*
 * Drags squares on and around two targets, a and b, and checks the verdict reported and where each
 * piece comes to rest. The fixture writes every outcome as a short string, so one list shows both
 * what was reported and in which order. A drop is judged at once, while the trip to the target or
 * back home takes time, so positions are read after the clock has been run on.
 */
#include "core/booksystem/sceneitems/games/common/droptargets.h"

#include "core/booksystem/sceneitems/games/common/copysource.h"
#include "core/booksystem/sceneitems/games/common/piecestest.h"

namespace frostfin {
namespace {

class DropTargetsTest : public SharedPiece {
protected:
    // The two targets are 200 apart, so x = 500 is exactly halfway and both can be in reach of one
    // drop.
    static constexpr Point kHome{200, 600}, kA{400, 300}, kB{600, 300};

    // The three callbacks are always replaced by the fixture's own; the other rules are the
    // caller's. A verdict reads a+ for right, a- for wrong and a? for seated.
    DropTargets& makeBoard(DropTargets::Rules rules = {}) {
        rules.onDrop = [this](DropTargets::Piece&, DropTargets::Target& target, Verdict verdict) {
            verdicts.push_back(target.pId + (verdict == Verdict::right ? "+" : verdict == Verdict::wrong ? "-" : "?"));
        };
        rules.onMiss = [this](DropTargets::Piece&) { verdicts.push_back("miss"); };
        rules.onAbort = [this](DropTargets::Piece&) { verdicts.push_back("unjudged"); };
        targets.emplace(*game, std::move(rules));
        targets->addTarget(squareAt(kA), "a");
        targets->addTarget(squareAt(kB), "b");
        return *targets;
    }

    std::optional<DropTargets> targets;
    std::vector<std::string> verdicts;
};

// Where a piece comes to rest, and what it then answers, by where it is let go.
TEST_F(DropTargetsTest, APieceGoesToTheTargetWithinReachOrHome) {
    // At {510, 300} target b is 90 away and a is 110, so nearest takes b while first takes a,
    // which was added first. The piece has the id a, hence it is right on a and wrong on b.
    const struct {
        Point dropped;
        DropTargets::Choice choice;
        const char* verdict;
        Point restsAt;
        bool liftsAgain;
    } cases[] = {
        {{430, 320}, DropTargets::Choice::nearest, "a+", kA, false},
        {{560, 330}, DropTargets::Choice::nearest, "b-", kHome, true},
        {{500, 300}, DropTargets::Choice::nearest, "a+", kA, false},  // a tie goes to the first
        {{510, 300}, DropTargets::Choice::nearest, "b-", kHome, true},
        {{510, 300}, DropTargets::Choice::first, "a+", kA, false},
        {{490, 300}, DropTargets::Choice::last, "b-", kHome, true},
        {{900, 700}, DropTargets::Choice::nearest, "miss", kHome, true},
    };
    for (const auto& [dropped, choice, verdict, restsAt, liftsAgain] : cases) {
        SCOPED_TRACE(verdict);
        verdicts.clear();
        DropTargets& board = makeBoard({.choice = choice});
        const Ref<Shape> piece = squareAt(kHome);
        board.addPiece(piece, "a");
        drag(kHome, dropped);
        run(600ms);
        EXPECT_THAT(verdicts, testing::ElementsAre(verdict));
        EXPECT_EQ(piece->position(), restsAt);
        EXPECT_DOUBLE_EQ(piece->xScale, 1);

        // Tries to lift the piece from where it rests. The position is compared before any time
        // runs, so a piece that did lift has not yet started home. One that was judged right stays
        // locked on its target.
        drag(restsAt, {800, 500});
        EXPECT_EQ(piece->position() == restsAt, !liftsAgain);
        targets.reset();
    }
}

TEST_F(DropTargetsTest, ATakenTargetYieldsToTheNextOrSendsThePieceHome) {
    for (const bool takenTargetsCount : {false, true}) {
        // Seated is neither right nor wrong: the piece stays on its target but can be lifted off
        // again.
        DropTargets& board =
            makeBoard({.takenTargetsCount = takenTargetsCount, .judge = [](auto&, auto&) { return Verdict::seated; }});
        board.seat(board.addPiece(squareAt(kA), "x"), *board.targets()[0]);
        const Ref<Shape> piece = squareAt(kHome);
        board.addPiece(piece, "y");
        // The drop is 80 from a, which is taken, and 120 from b. If taken targets count, a is
        // chosen and the piece is sent home; if not, b is the nearest one left.
        drag(kHome, {480, 300});
        run(600ms);
        EXPECT_EQ(piece->position(), takenTargetsCount ? kHome : kB);

        // A seated piece lifted out frees its target.
        drag(kA, {800, 700});
        run(600ms);
        EXPECT_TRUE(board.targets()[0]->isFree());
        targets.reset();
    }
}

// Nothing is left stranded: a piece let go while input is closed goes home unjudged, and one on its way takes no
// touches until it is there.
TEST_F(DropTargetsTest, APieceOnItsWayHomeCannotBeCaught) {
    DropTargets& board = makeBoard();
    const Ref<Shape> piece = squareAt(kHome);
    board.addPiece(piece, "b");
    press(kHome);
    slideTo({430, 300});
    // The piece is within reach of a at this moment, yet with input closed its release is reported
    // as unjudged and not as a wrong drop.
    game->closeInput();
    lift();
    EXPECT_THAT(verdicts, testing::ElementsAre("unjudged"));

    // Input is open again, so the only thing that can keep the piece from being caught is that it
    // is still on its way.
    game->openInput();
    run(100ms);
    const Point caught = piece->position();
    drag(caught, {900, 100});
    run(600ms);
    EXPECT_EQ(piece->position(), kHome);
    EXPECT_THAT(verdicts, testing::ElementsAre("unjudged"));
}

// A piece that is drawn smaller where it waits takes its full size on a target and while it is held there.
TEST_F(DropTargetsTest, APieceMayStandLargerOnATargetThanAtHome) {
    DropTargets& board = makeBoard({.judge = [](auto&, auto&) { return Verdict::seated; }, .heldScale = 1});
    const Ref<Shape> piece = squareAt(kHome);
    // Set before the piece is added, as this is the scale it must have again once it is home.
    piece->setScale(0.5);
    board.addPiece(piece, "a").seatedScale = 1;
    drag(kHome, {420, 310});
    run(600ms);
    EXPECT_DOUBLE_EQ(piece->xScale, 1);
    press(kA);
    run(400ms);
    EXPECT_DOUBLE_EQ(piece->xScale, 1) << "held off its target";
    slideTo({900, 700});
    lift();
    run(600ms);
    EXPECT_EQ(piece->position(), kHome);
    EXPECT_DOUBLE_EQ(piece->xScale, 0.5);
}

TEST_F(DropTargetsTest, ASourceGivesOutCopiesThatVanishWhenTheyFindNoPlace) {
    DropTargets& board = makeBoard();
    constexpr Point kSource{800, 600};
    const Ref<Shape> source = squareAt(kSource);
    // The source is not a piece of the board itself. Each drag makes a new square, which is the
    // one that is dropped and judged.
    giveCopies(*game, board, source, "b", [this] { return squareAt({}); });

    drag(kSource, {610, 290});
    drag(kSource, {100, 100});
    // Target a is about 210 away and out of reach, so with b taken the copy finds no place and
    // counts as a miss.
    drag(kSource, {610, 290});  // b is taken
    EXPECT_THAT(verdicts, testing::ElementsAre("b+", "miss", "miss"));
    // Gives the two missed copies time to disappear; only the one on b is left among the pieces.
    run(400ms);
    ASSERT_EQ(board.pieces().size(), 1u);
    EXPECT_EQ(board.pieces()[0]->object->position(), kB);
    EXPECT_FALSE(source->isRemoved());
    EXPECT_EQ(source->position(), kSource);

    game->closeInput();
    drag(kSource, {100, 100});
    // Checked straight after the drag: with input closed no copy is made in the first place.
    EXPECT_EQ(board.pieces().size(), 1u);
}

}  // namespace
}  // namespace frostfin

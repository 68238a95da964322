/*
 * Plays the base of the games through quiz, a game with no board of its own. A test builds the
 * game from a scrap of XML, starts it, then alternates presses with run(), since checks, pauses
 * and tweens need time to take effect. Events sent by the display group collect in one vector that
 * outlives a rebuild, so counts add up unless a test empties it. Dragging and Hints use the same
 * app without building a game, and drive a drag handle and the instruction animations directly.
 */
#include "core/booksystem/sceneitems/games/gameabstract.h"

#include "core/apptest.h"
#include "core/booksystem/itembuilder.h"
#include "core/booksystem/sceneitems/elasticbutton.h"
#include "core/booksystem/sceneitems/games/common/drag.h"
#include "core/libs/canvas.h"
#include "core/libs/instructions/accelerometer.h"
#include "core/libs/instructions/circulardrag.h"
#include "core/libs/instructions/countdown.h"
#include "core/libs/instructions/drag.h"
#include "engine/display/shapes.h"

namespace frostfin {
namespace {

using testing::ElementsAre;

/// Deals the names of its puzzles, and takes every check as right.
struct quiz : gameabstract {
    using gameabstract::badAnswer, gameabstract::goodAnswer, gameabstract::showGameOver, gameabstract::pEnergyBar;
    using gameabstract::closeInput, gameabstract::openInput;

    Ref<Group> build(const ItemSource& source) override { return beforeBuild(source); }
    void nextIteration() override {
        // The base picks the round's puzzle here, so pCurrentPuzzle is read only afterwards; a
        // null one, when no puzzle fits, is noted as a dash.
        beforeNextIteration();
        dealt += pCurrentPuzzle ? pCurrentPuzzle->text() : "-";
    }
    void checkResult() override { goodAnswer(); }

    std::string dealt;
};

class GameBase : public AppTest {
protected:
    GameBase() { start(); }

    // Both strings go into the XML as they are, so they must be well formed. A second call
    // replaces the game but leaves the events gathered so far.
    void build(const std::string& attributes, const std::string& children = "") {
        const auto document = xmlparser::ParseXmlText("<item " + attributes + ">" + children + "</item>");
        game = newItem<quiz>(stage(), document.required("item"));
        game->pDisplayGroup->setPosition(screen().centre());
        for (const char* name : {"startgame", "gameIterationOK", "gameKO", "gameCompleted"})
            game->pDisplayGroup->addEventListener(name, [this](const Event& event) { events.push_back(event.name); });
    }

    void press(const Ref<DisplayObject>& button) { tap(button->contentBounds().centre()); }

    Ref<quiz> game;
    std::vector<std::string> events;
};

TEST_F(GameBase, DealsTheLevelsPuzzlesInTurn) {
    // The level 2 puzzle is left out of the first row, so a, b and c go round for the default five
    // rounds and give abcab. The third row's order rests on the random numbers being the same in
    // each run. In the last row no puzzle can be dealt, yet the round is still played.
    const struct {
        const char *attributes, *puzzles, *dealt;
    } cases[] = {
        {"", "<puzzle>a</puzzle><puzzle level='2'>x</puzzle><puzzle level='1'>b</puzzle><puzzle>c</puzzle>", "abcab"},
        {"iterations='2'", "<puzzle level='3'>a</puzzle>", "aa"},
        {"iterations='3' random='1'", "<puzzle>a</puzzle><puzzle>b</puzzle>", "bab"},
        {"iterations='1'", "<puzzle level='one'>a</puzzle><puzzle level='2'>b</puzzle>", "-"},
    };
    for (const auto& [attributes, puzzles, dealt] : cases) {
        build(attributes, std::string("<puzzles>") + puzzles + "</puzzles>");
        game->startGame();
        // The pause lets the next round be dealt before the next answer. Six answers are more than
        // any row has rounds, so the spare ones must neither deal nor complete the game again.
        for (int round = 0; round < 6; ++round) game->goodAnswer(), run(gameabstract::kAnswerPause);
        EXPECT_EQ(game->dealt, dealt);
        EXPECT_EQ(std::ranges::count(std::exchange(events, {}), "gameCompleted"), 1);
    }
}

TEST_F(GameBase, NothingIsJudgedBeforeTheFirstRoundAndARoundIsWonOnce) {
    build("",
          "<checkbutton left='900' top='700'>checkbutton.png</checkbutton>"
          "<playbutton left='666' top='480'>playbutton_big.png</playbutton>");
    game->startGame();
    run(1300ms);
    press(game->pPlayButton);
    // This press follows the play button at once, before the first round is dealt, and so must be
    // lost. pGameFinished stays true until a round is open.
    press(game->pCheckButton->pDisplayGroup);
    run(800ms);
    EXPECT_TRUE(game->pGameFinished);
    EXPECT_THAT(events, ElementsAre("startgame"));

    run(200ms);
    for (int twice = 0; twice < 2; ++twice) press(game->pCheckButton->pDisplayGroup), run(400ms);
    EXPECT_THAT(events, ElementsAre("startgame", "gameIterationOK"));
    run(5s);
    EXPECT_EQ(game->pIteration, 2);
}

TEST_F(GameBase, AWrongAnswerIsSpokenUnlessTheGameIsLeftOrStartedAgain) {
    int retries = 0;
    // Only the first entry lets the retry happen. Both counters run on through the loop, so it
    // must stay first: it brings them to 1, and the three interrupted passes must leave them
    // there.
    const std::function<void()> interruptions[] = {[] {}, [&] { game->startGame(); }, [&] { game->pause(); },
                                                   [&] { destroyItem(game); }};
    for (const auto& interrupt : interruptions) {
        build("");
        game->startGame();
        game->badAnswer([&] { ++retries; });
        interrupt();
        run(3s);
        EXPECT_EQ(retries, 1);
        EXPECT_EQ(timesPlayed("speech/en/G_1"), 1);
    }
}

// A piece bound in build answers for the game's whole life, one bound in play for that play only; neither answers
// while input is closed, and neither lets a tap through to what lies beneath it meanwhile.
TEST_F(GameBase, ObjectsAnswerOnlyWhileInputIsOpenAndForAsLongAsWhatBoundThem) {
    build("");
    int beneath = 0;
    // Laid down before the pieces, this square lies under all of them, spanning 0 to 400 both
    // ways, and counts the taps that get past them.
    newRect(stage(), Rect::around({200, 200}, {400, 400}))->onTap([&](const Tap&) { return ++beneath, true; });
    const auto piece = [&](Point at) { return newRect(stage(), Rect::around(at, {60, 60})); };
    std::map<std::string, int> taps;
    const auto counting = [&](const char* name) { return [&taps, name] { ++taps[name]; }; };

    const Ref<Shape> built = piece({100, 100}), played = piece({200, 100}), once = piece({300, 100});
    game->onTap(built, counting("built"));
    game->startGame();
    game->onTap(played, counting("played"));
    game->onTap(once, counting("once"), {.once = true});
    // The last point is tapped twice: the spent piece must not answer again, and beneath, still 0
    // further down, shows that it keeps the tap to itself.
    for (const Point at : {Point{100, 100}, Point{200, 100}, Point{300, 100}, Point{300, 100}}) tap(at);
    EXPECT_EQ(taps, (std::map<std::string, int>{{"built", 1}, {"once", 1}, {"played", 1}}));

    game->closeInput();
    for (const Point at : {Point{100, 100}, Point{200, 100}}) tap(at);
    EXPECT_EQ(taps["built"] + taps["played"], 2);
    EXPECT_EQ(beneath, 0);

    game->startGame();
    for (const Point at : {Point{100, 100}, Point{200, 100}}) tap(at);
    EXPECT_EQ(taps["built"], 2);
    EXPECT_EQ(taps["played"], 1);
    // The piece bound in the first play no longer answers, so its tap now falls through to the
    // square.
    EXPECT_EQ(beneath, 1);
}

TEST_F(GameBase, AGlideThatAPlayStartedEndsWithThatPlay) {
    build("");
    game->startGame();
    const Ref<Shape> piece = newRect(game->pGameGroup, Rect::around({100, 100}, {60, 60}));
    const Ref<Drag> drag = game->makeDraggable(piece, {});
    drag->glideTo({500, 100}, 1000ms);
    run(500ms);
    game->startGame();
    // Half of the one-second glide from 100 to 500 is done here. Standing still for another
    // second, short of 500, shows that the new play stopped it and that it did not simply arrive.
    const Point stopped = piece->position();
    run(1000ms);
    EXPECT_EQ(piece->position(), stopped);
    EXPECT_LT(stopped.x, 500);
}

// Whatever a play started, a tween, a timer or a listener, ends when the page is left, so none of them can open a
// popup over the screen that follows.
TEST_F(GameBase, AGameWhosePageWasLeftOpensNoPopup) {
    build("");
    game->startGame();
    const Ref<Shape> piece = newRect(game->pGameGroup, Rect::around({100, 100}, {60, 60}));
    int endings = 0;
    const auto end = [&] { ++endings, game->showGameOver(1, "oso"); };
    game->tween(piece, {.x = 300, .time = 1s, .onComplete = end});
    game->after(1s, end);
    // With whileClosed this listener would answer even while input is closed, so a count of zero
    // means that the listener itself is gone.
    game->onTap(piece, end, {.whileClosed = true});
    enter("scenes.qfxsplash");
    game->pause();
    tap(piece->contentBounds().centre());
    run(2s);
    EXPECT_EQ(endings, 0);
    EXPECT_EQ(scenes().overlay(), nullptr);
}

// What build binds, the play and check buttons among it, answers in every play; the play button shows again.
// The check answers a moment after the release: a press let go while the last round's answer was showing judges
// nothing, not even the board that is dealt in that moment.
TEST_F(GameBase, ACheckPressedInAnEarlierRoundIsDropped) {
    build("", "<checkbutton left='900' top='700'>checkbutton.png</checkbutton>");
    game->startGame();
    press(game->pCheckButton->pDisplayGroup);
    run(300ms);
    EXPECT_EQ(game->pIteration, 1);
    // Suppose a check is judged d ms after its press. Counted from the first press, round 2 is
    // dealt at d + pause, and the next press, made at pause + 100, would be judged at d + pause +
    // 100, on the new board.
    run(gameabstract::kAnswerPause - 200ms);
    press(game->pCheckButton->pDisplayGroup);
    run(500ms);
    EXPECT_EQ(game->pIteration, 2);
    EXPECT_EQ(std::ranges::count(events, "gameIterationOK"), 1);
    EXPECT_TRUE(game->isInputOpen());

    press(game->pCheckButton->pDisplayGroup);
    run(400ms);
    EXPECT_EQ(std::ranges::count(events, "gameIterationOK"), 2);
}

TEST_F(GameBase, EveryStartOffersThePlayButtonAgainAndItsRoundAnswersTheCheckButton) {
    build("",
          "<checkbutton left='900' top='700'>checkbutton.png</checkbutton>"
          "<playbutton left='666' top='480'>playbutton_big.png</playbutton>");
    for (int play = 1; play <= 2; ++play) {
        SCOPED_TRACE(play);
        game->startGame();
        run(1300ms);
        EXPECT_TRUE(game->pBlackBg->isVisible);
        EXPECT_NEAR(game->pPlayButton->xScale, 1, 1e-3);
        EXPECT_FALSE(game->isInputOpen());
        press(game->pPlayButton);
        run(1500ms);
        EXPECT_FALSE(game->pBlackBg->isVisible);
        EXPECT_TRUE(game->isInputOpen());
        press(game->pCheckButton->pDisplayGroup);
        run(400ms);
        EXPECT_EQ(std::ranges::count(events, "gameIterationOK"), play);
    }
}

// A finger that came down while input was open keeps its object to the end of its gesture; a new one is refused,
// and an object that answers once takes only its first finger.
TEST_F(GameBase, AHeldFingerGoesOnWhenInputClosesAndANewOneIsRefused) {
    build("");
    game->startGame();
    const Ref<Shape> held = newRect(stage(), Rect::around({100, 100}, {60, 60})),
                     once = newRect(stage(), Rect::around({300, 100}, {60, 60}));
    std::vector<std::string> phases;
    game->onTouch(held, [&](const Touch& touch) {
        phases.push_back(touch.began() ? "began" : touch.released() ? "ended" : "moved");
        return true;
    });
    int onceTouched = 0;
    game->onTouch(once, [&](const Touch& touch) { return onceTouched += touch.began(), true; }, {.once = true});

    // The fixture's own press for buttons hides the one that takes a point, hence the qualified
    // name.
    Hand::press({100, 100});
    game->closeInput();
    slideTo({110, 100});
    lift();
    drag({100, 100}, {110, 100});
    ASSERT_GE(phases.size(), 3u);
    EXPECT_EQ(std::ranges::count(phases, "began"), 1);
    EXPECT_EQ(phases[1], "moved");
    EXPECT_EQ(phases.back(), "ended");

    game->openInput();
    for (int twice = 0; twice < 2; ++twice) tap({300, 100});
    EXPECT_EQ(onceTouched, 1);
}

TEST_F(GameBase, APieceFarOutsideTheAreaDoesNotShiftTheBoard) {
    build("width='400' height='200'");
    newRect(game->pGameGroup, Rect::at({5000, 0}, {10, 10}));
    // The middle of the declared 400 by 200 area must lie at the screen's centre. Were the board
    // centred by its contents, the piece at 5000 would pull it aside.
    EXPECT_EQ(game->pGameGroup->localToContent({200, 100}), screen().centre());
}

TEST_F(GameBase, TheEnergyBarShrinksAndChangesColour) {
    build("", "<energybar/>");
    const Ref<Group> bar = game->pEnergyBar->children()[1].as<Group>();
    const auto shown = [&](double fraction) {
        game->pEnergyBar->update(fraction);
        run(600ms);
        return std::vector{bar->xScale, bar->children()[1]->alpha, bar->children()[2]->alpha};
    };
    const auto near = [](std::vector<double> values) { return testing::Pointwise(testing::DoubleNear(1e-4), values); };
    // A fraction above 1 counts as full. At half, the first colour is half in and the second still
    // absent; at zero both are fully in and the bar has no width.
    EXPECT_THAT(shown(1.5), near({1, 0, 0}));
    EXPECT_THAT(shown(0.5), near({0.5, 0.5, 0}));
    EXPECT_THAT(shown(0), near({0, 1, 1}));
}

class Dragging : public GameBase {
protected:
    Ref<Shape> piece = newRect(stage(), Rect::around({300, 300}, {100, 100}));
    bool isOpen = true;
    int drops = 0;
    Ref<Drag> handle = makeDraggable(piece, {.isOpen = [this] { return isOpen; }, .onDrop = [this] { ++drops; }});
};

TEST_F(Dragging, APieceLetGoWhileInputIsClosedGoesHomeUnjudged) {
    Hand::press({320, 300});
    slideTo({620, 400});
    // The finger took the piece 20 to the right of its centre and keeps that distance, so 620 puts
    // the centre at 600.
    EXPECT_EQ(piece->position(), (Point{600, 400}));
    isOpen = false;
    lift();
    run(Drag::kHomeTime);
    EXPECT_EQ(piece->position(), (Point{300, 300}));
    EXPECT_EQ(drops, 0);
}

TEST_F(Dragging, APieceThatFliesOffCannotBeCaught) {
    drag({300, 300}, {340, 300});
    handle->goHomeAndVanish();
    // Point 330 is inside the piece, which is 100 wide, so a refusal and not a miss keeps drops at
    // 1.
    drag({330, 300}, {600, 600}, 100ms);
    run(Drag::kHomeTime);
    EXPECT_TRUE(piece->isRemoved());
    EXPECT_EQ(drops, 1);
}

using Hints = GameBase;

TEST_F(Hints, TheFingerLoopsUntilItIsHidden) {
    const auto hint = make<instructions::drag>(stage(), instructions::DragPath{{100, 100}, {500, 100}});
    const auto finger = hint->children().front();
    hint->startAnimation(2s);
    run(1900ms);
    EXPECT_EQ(hint->alpha, 0);
    hint->changePositions({}, Point{100, 700});
    // The new end has x 100, so reaching 500 shows that the lap already set up keeps its old end;
    // the next one goes to the new.
    EXPECT_TRUE(runUntil([&] { return finger->x == 500 && hint->alpha == 1; }, 1400ms));
    EXPECT_TRUE(runUntil([&] { return finger->position() == Point{100, 700}; }, 2400ms));
    hint->hide();
    run(2s);
    EXPECT_FALSE(hint->isVisible);
    // Another lap would have begun at the start, where y is 100.
    EXPECT_EQ(finger->y, 700);
}

TEST_F(Hints, TheSweepingFingerStaysUpright) {
    const auto hint = make<instructions::circulardrag>(stage(), instructions::Arc{{400, 400}, 100});
    const auto finger = hint->children().front();
    hint->startAnimation();
    for (int loop = 0; loop < 2; ++loop) {
        EXPECT_TRUE(runUntil([&] { return distance(finger->localToContent({}), {500, 400}) < 0.01; }, 3s));
        EXPECT_EQ(hint->rotation + finger->rotation, 0);
        // Moves the finger off the point just found; otherwise the second pass would be satisfied
        // by the first lap.
        run(1s);
    }
}

TEST_F(Hints, TheCountdownFillsClockwiseFromTheTop) {
    const auto hint = make<instructions::countdown>(stage());
    const auto dial = hint->children()[1];
    hint->start(4s);
    run(2s);
    // Half the time is gone, so the right half of a dial of radius 100 is filled: full height, but
    // nothing left of 0.
    EXPECT_NEAR(dial->contentBounds().left, 0, 0.1);
    EXPECT_NEAR(dial->contentBounds().height(), 200, 0.1);
    run(10s);
    EXPECT_NEAR(dial->contentBounds().width(), 200, 0.1);
}

TEST_F(Hints, TheSlashLeavesNoTrailBehindAndTheDeviceLeans) {
    const auto slash = make<instructions::cut>(stage(), instructions::DragPath{{100, 100}, {500, 100}});
    const auto device =
        make<instructions::accelerometer>(stage(), Point{}, instructions::accelerometer::AnimationType::leaning);
    slash->startAnimation();
    device->startAnimation();
    run(500ms);
    EXPECT_GT(slash->children().size(), 5u);
    EXPECT_EQ(device->children().front().as<Image>()->corners[0], (Point{30, 30}));
    slash->hide();
    run(500ms);
    EXPECT_EQ(slash->children().size(), 1u);
}

}  // namespace
}  // namespace frostfin

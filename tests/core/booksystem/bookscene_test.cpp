/*
 * Plays book scenes from loading to leaving: the fixture book's own, and scenes put together in
 * the test. Taps, swipes and tilts go in through the simulated device, and the outcome is read
 * from live items, layer positions and the games' journal. A scene change runs over many frames,
 * so items are looked up afresh after awaitScene(). Faults that a bad scene raises must be taken
 * with faults.expect().
 */
#include "booktest.h"
#include "core/booksystem/sceneitems/animation.h"
#include "core/booksystem/sceneitems/emitter.h"
#include "core/booksystem/sceneitems/foldabletext.h"
#include "core/booksystem/sceneitems/progressbar.h"
#include "core/booksystem/sceneitems/simpletext.h"
#include "core/booksystem/sceneitems/spineobject.h"
#include "core/booksystem/sceneitems/textfielditem.h"
#include "core/libs/backbutton.h"
#include "core/usersmanagement/progressmanager.h"
#include "core/usersmanagement/usersmanager.h"

namespace frostfin {
namespace {

using testing::ElementsAre;
using BookSceneTest = BookTest;

// Three pages that begin at 0, 1000 and 2000. The second layer has depth 0.5 and so scrolls half
// as far as the pages. Leaving the first page resets g and entering the second starts it, which
// makes a page turn visible in the journal.
const std::string kThreePages = R"x(<pages>
    <page bound1="0" actions="leavePage:(reset,[g])"/><page bound1="1000" actions="enterPage:(startGame,[g])"/>
    <page bound1="2000"/></pages>
    <layers><layer><item type="group" left="666" top="480" width="1332" height="960"/></layer><layer deep="0.5">
    <item type="game" gamemodule="fixture.twotaps" id="g"/></layer></layers>)x";

TEST_F(BookSceneTest, TheFixtureBookPlaysThrough) {
    useBlankScenes({"scenes.gamecompleted"});
    open("items");
    // "game" is put in by hand because it is met only in the second scene.
    std::set<std::string> kinds{"game"};
    for (const scenelayer& built : scene().layers())
        for (const auto& each : built.items()) kinds.insert(each->pItemXML.requiredAttribute("type"));
    // Keys with a dot, such as "fixture.twotaps", name game modules rather than item types, so the
    // book need not show them.
    for (const auto& key : registeredItems())
        EXPECT_TRUE(kinds.contains(key) || key.find('.') != key.npos) << "the book has no " << key;

    run(2s);
    EXPECT_TRUE(object("late")->isShown());
    EXPECT_FALSE(item<emitter>("stars")->pEmitter->isEmitting());
    for (const char* id : {"dot", "cheer", "story", "pulse"}) tap(centreOf(id));
    EXPECT_TRUE(item<animation>("pulse")->pMainSprite->isPlaying());
    EXPECT_EQ(item<spineobject>("zebra")->skeleton()->getCurrentAnimation(), "ok");
    EXPECT_EQ(timesLogged("does not apply"), 0);
    act("(startEmitter,[stars])");
    EXPECT_TRUE(item<emitter>("stars")->pEmitter->isEmitting());
    tap(centreOf("name"));
    run(5s);
    EXPECT_EQ(item<spineobject>("zebra")->skeleton()->getCurrentAnimation(), "idle");
    EXPECT_EQ(object("pair")->y, 400);
    EXPECT_EQ(item<progressbar>("bar")->pBar->xScale, 1);
    EXPECT_EQ(item<foldabletext>("story")->pFoldableGroup->xScale, 1);
    EXPECT_FALSE(object("dot")->isShown());

    const auto history = gBackButton->pHistory.size();
    tap(centreOf("next"));
    awaitScene();
    // Moving on within the book adds nothing to the back button's history.
    EXPECT_EQ(gBackButton->pHistory.size(), history);
    EXPECT_FALSE(item("zebra"));

    tap(centreOf("square"));
    // One of two taps is done, so the bar is half full. The second tap wins the game with the
    // score of 7 that the square reports.
    EXPECT_EQ(item<progressbar>("bar")->fill(), 0.5);
    tap(centreOf("square"));
    EXPECT_TRUE(gProgressManager->isGameCompleted(gUsersManager->getCurrentUserId(), "fixture", "game"));
    // An assertion, since the next line dereferences the overlay.
    ASSERT_TRUE(scenes().overlay());
    EXPECT_EQ(scenes().overlay()->params<EndOfGameParams>()->data.score, 7);
}

// The scene's action resets b, the first page's resets a, and then the items load in layer order.
// The second page's action must not run. With text off the text layer is hidden, yet its game
// still starts.
TEST_F(BookSceneTest, StartsSceneThenPageThenItemsAndEndsThemInReverse) {
    gConfig->setTextOn(false);
    openScene("actions='enterScene:(reset,[b])'",
              "<pages><page actions='enterPage:(reset,[a])'/><page actions='enterPage:(reset,[b])'/></pages><layers>"
              "<layer>" +
                  game("a", "actions='onLoad:(startGame)'") +
                  "</layer>"
                  "<layer istext='1'>" +
                  game("b", "actions='onLoad:(startGame);late:(reset)'") + "</layer></layers>");
    EXPECT_THAT(takeJournal(), ElementsAre("reset b", "reset a", "start a", "start b"));
    EXPECT_TRUE(object("a")->isShown());
    EXPECT_FALSE(object("b")->isShown());

    gBookManager->gotoScene("test");
    // Sent after the departure has begun: an answer would put "reset b" ahead of "pause b" in the
    // journal.
    object("b")->dispatchEvent(Event("late"));
    awaitScene();
    EXPECT_THAT(takeJournal(), ElementsAre("pause b", "pause a", "destroy b", "destroy a", "reset b", "reset a",
                                           "start a", "start b"));
}

// Neither scene type can be opened, and each must end in a fault rather than a halt. Later, one
// item fails half way through its build: it is destroyed, and its neighbour still starts.
TEST_F(BookSceneTest, BadScenesAreReportedAndTheBookGoesOn) {
    for (const char* kind : {"comic", "loading"}) {
        gBookManager->pScenes.push_back({kind, kind, xml(fmt::format("<scene type='{}'/>", kind))});
        gBookManager->gotoScene(kind);
        run(2s);
        faults.expect(Fault::Kind::badContent, kind);
    }
    openScene("", "<layers><layer>" + game("bad", "build='throw'") + game("g", "actions='onLoad:(startGame)'") +
                      "</layer></layers>");
    faults.expect(Fault::Kind::badContent, "half built");
    EXPECT_EQ(timesLogged("has no pages"), 1);
    EXPECT_THAT(takeJournal(), ElementsAre("destroy bad", "start g"));
    // The scene has no pages, so this must get by without one to turn to.
    scene().changePage(1400);
    step();
}

// The second request comes while the first scene is still loading. Three seconds give that load
// time to finish and, wrongly, to take over.
TEST_F(BookSceneTest, LeavingWhileASceneLoadsDoesNotOpenItAfterAll) {
    useBlankScenes({"elsewhere"});
    gBookManager->gotoScene("game");
    scenes().gotoScene("elsewhere", {.effect = Effect::fade});
    run(3s);
    EXPECT_EQ(scenes().currentName(), "elsewhere");
}

// The first layer has no depth of its own and stays at rest. At full tilt the other moves by 50,
// which equals its depth of 0.5 times the scene's offset of 100.
TEST_F(BookSceneTest, LayersFollowTheTiltByTheirDepth) {
    openScene("accelerometer='1' padding='200'", kThreePages);
    const Point rest = scene().layers()[0].getDisplayGroup()->position();
    EXPECT_EQ(scene().pDisplayGroup->position(), (Point{-100, -50}));
    for (const auto& [gravity, shift] : {std::pair{Point{0.25, 0.1}, Point{10, 37.5}}, {{-1, 1}, {50, 0}}}) {
        tilt(gravity.x, gravity.y);
        EXPECT_EQ(scene().layers()[0].getDisplayGroup()->position(), rest);
        EXPECT_EQ(scene().layers()[1].getDisplayGroup()->position(), rest + shift);
    }
}

TEST_F(BookSceneTest, SwipesKeepTurningPagesInBothDirections) {
    openScene("", kThreePages);
    // Gives the position in page units, measured from where the scene began: `rest` is captured
    // once, and doubling makes up for the layer's depth. A layer moved by 500 thus means page
    // 1000.
    const auto scrolledBy = [&, rest = scene().layers()[1].pRealXPosition](double swipe) {
        drag({800, 400}, {800 + swipe, 400});
        run(3s);
        return std::lround(2 * (rest - scene().layers()[1].pRealXPosition));
    };
    EXPECT_EQ(scrolledBy(-400), 0) << "no swiping until it is asked for";
    scene().attachSwipe();
    EXPECT_EQ(scrolledBy(-50), 0) << "too slow";
    EXPECT_EQ(scrolledBy(-400), 1000);
    EXPECT_THAT(takeJournal(), ElementsAre("reset g", "start g"));
    EXPECT_EQ(scrolledBy(-400), 2000);
    // Already on the last page, so the swipe leads nowhere.
    EXPECT_EQ(scrolledBy(-400), 2000);
    EXPECT_EQ(scrolledBy(400), 1000);
    EXPECT_EQ(scrolledBy(400), 0);

    // Going back from the first page leaves the scene. "test" was added at the end of the book, so
    // the one before it is "game".
    scene().changePage(-1400, true);
    awaitScene();
    EXPECT_EQ(scene().pId, "game");
}

}  // namespace
}  // namespace frostfin

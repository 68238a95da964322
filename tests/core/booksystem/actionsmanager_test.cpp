/*
 * Opens small pages written as XML in each test, fires their actions by taps or directly through
 * act(), and checks what happened. The games on a page write to a shared journal, and
 * takeJournal() empties it, so each expectation sees only what came after the one before. Actions
 * that cannot run are checked through the log instead. Timed effects need run() or step() between
 * the call and the check.
 */
#include "booktest.h"
#include "core/booksystem/sceneitems/emitter.h"
#include "core/booksystem/sceneitems/progressbar.h"
#include "core/booksystem/sceneitems/spineobject.h"

namespace frostfin {
namespace {

using testing::ElementsAre;
using ActionsTest = BookTest;

// "over" covers "under", whose reset of a must never show up in the journal. The unknown target
// "nobody" is passed over without stopping the rest of its list.
TEST_F(ActionsTest, RunsEveryActionOfAnEventOnceATargetAndKeepsTheFingerFromWhatLiesBeneath) {
    openPage(game("a") + game("b") + dot("under", "left='300' top='300' actions='tap:(reset,[a])'") +
             dot("over", "left='300' top='300' actions='tap:(startGame,[b|nobody|a]);tap:(resetText,[b])'") +
             dot("pad", "left='500' top='300' actions='touch:(reset,[a])'"));
    tap(centreOf("over"));
    EXPECT_THAT(takeJournal(), ElementsAre("start b", "start a", "reset b"));
    tap(centreOf("pad"));
    // One tap sets off a touch action twice, hence two resets.
    EXPECT_THAT(takeJournal(), ElementsAre("reset a", "reset a"));

    auto& actions = scene().getActionsManager();
    actions.disableTouchActions();
    tap(centreOf("over"));
    EXPECT_THAT(takeJournal(), ElementsAre());
    actions.enableTouchActions();
    const ActionObject over = actions.getItemById("over").value();
    // Takes away the first tap action, startGame, so only resetText is left to answer.
    actions.removeAction(over, actions.getItemActionsByEvent(over, "tap").at(0));
    tap(centreOf("over"));
    EXPECT_THAT(takeJournal(), ElementsAre("reset b"));
}

// "tap:show" lacks its parentheses and gives the one syntax error. Seven well-formed actions
// follow, aimed at "a" itself unless they name a target, yet only six complaints come: the unknown
// "dance" gets none of its own. startGame fails on a and still reaches g.
TEST_F(ActionsTest, SkipsWhatATargetCannotDoAndRunsTheRest) {
    openPage(game("g") + dot("a",
                             "left='300' top='300' actions='tap:show;tap:(gotoPage);tap:(nextParagraph);tap:(play);"
                             "tap:(setAnimation);tap:(notifyProgManager);tap:(dance);tap:(startGame,[a|g])'"));
    tap(centreOf("a"));
    EXPECT_THAT(takeJournal(), ElementsAre("start g"));
    EXPECT_EQ(timesLogged("Syntax Error in Actions: "), 1);
    EXPECT_EQ(timesLogged("does not apply to \"a\""), 6);
    EXPECT_EQ(timesLogged("dance"), 1) << "only as part of the quoted string";
}

TEST_F(ActionsTest, ShowsHidesAndPlaysTransitions) {
    // Two transitions share the id "go"; the later one is what the test sees played.
    openPage(dot("a", "left='0' top='0' visible='0' alpha='0'", R"(<transitions><transition id="go" x="5"/>
        <transition id="go" x="100" time="1000" delay="100" transition="easeIn"/></transitions>)") +
             dot("b"));
    act("(show,[a],[1000|500])");
    EXPECT_TRUE(object("a")->isVisible);
    run(1s);
    // The fade lasts 1000 ms after a delay of 500 ms, so after one second it is half done. The
    // tolerance allows for whole frames.
    EXPECT_NEAR(object("a")->alpha, 0.5, 0.04);
    run(1s);
    // "test" is the id of the scene itself, so this hides the scene's own group too.
    act("(hide,[a|test])");
    step(2);
    EXPECT_FALSE(object("a")->isVisible);
    EXPECT_FALSE(scene().pDisplayGroup->isVisible);

    act("(playTransition,[a|b|nobody],[go])");
    run(600ms);
    act("(stopTransitions,[a])");
    act("(playTransition,[a],[stay])");
    run(1s);
    // Of the 600 ms, 100 are delay, which leaves the move half done. A cubic ease from 0 to 100 is
    // then at 100 * 0.5^3 = 12.5. The second after the stop must not move it further, and the
    // unknown "stay" must not start anything.
    EXPECT_NEAR(object("a")->x, 12.5, 3);
    EXPECT_EQ(object("a")->y, 0);
    for (const char* line :
         {"Item has no transitions b", "non existing item go", "Item han no transition with id stay"})
        EXPECT_EQ(timesLogged(line), 1) << line;
}

TEST_F(ActionsTest, DrivesEachSoundChannel) {
    openPage("", "<preloading><sound id='tone'>tone.mp3</sound><speech id='line'>line.mp3</speech></preloading>");
    for (const auto& [kind, channel] : {std::pair{"Ambience", 1}, {"Music", 2}, {"VoiceOff", 3}}) {
        act(fmt::format("(play{},[],[tone])", kind));
        act(fmt::format("(pause{},[])", kind));
        EXPECT_TRUE(audio().isPaused(channel)) << kind;
        act(fmt::format("(resume{},[])", kind));
        // Long enough for the tone to end once, so a channel still playing has repeated it.
        run(1500ms);
        EXPECT_EQ(audio().isPlaying(channel), channel != 3) << kind << ": only a voice does not repeat";
        act(fmt::format("(stop{},[])", kind));
        EXPECT_FALSE(audio().isActive(channel)) << kind;
    }

    playedSounds.clear();
    // The page is empty, so a and b name no item; the effect is still played once for each target.
    act("(playFX,[a|b],[tone|0|true])");
    EXPECT_EQ(timesPlayed("tone"), 2);
    EXPECT_FALSE(audio().isActive(4));
    act("(playFX,[],[tone|0|1])");
    EXPECT_TRUE(audio().isActive(4));
    act("(stopFX,[])");
    EXPECT_FALSE(audio().isActive(4));

    playedSounds.clear();
    act("(playVoiceOffSequence,[],[line|tone])");
    run(2s);
    EXPECT_THAT(playedSounds, ElementsAre("books/fixture/speech/en/line.mp3", "books/fixture/tone.mp3"));
}

// a starts b and b starts a again. Both have run once by the time playSequence and
// stopAllSequences return, and the second that follows adds nothing. The reset without a target
// leaves no line in the journal.
TEST_F(ActionsTest, SequencesStartEachOtherWithoutEndlessRecursionAndStopWithTheScene) {
    openPage(game("g"), R"x(<sequences><sequence id="bare"/>
        <sequence id="a" loop="0"><task time="100" actions="do:(startGame,[g]);do:(playSequence,[],[b])"/></sequence>
        <sequence id="b"><task actions="do:(reset,[g]);do:(reset);do:(playSequence,[],[a])"/></sequence></sequences>)x");
    act("(playSequence,[],[a])");
    act("(stopAllSequences,[])");
    run(1s);
    EXPECT_THAT(takeJournal(), ElementsAre("start g", "reset g"));
    act("(playSequence,[],[bare])");
    EXPECT_EQ(timesLogged("Sequence doesn't exist bare"), 1);

    act("(playSequence,[],[a])");
    open("game");
    // Drops what leaving the page and opening the game wrote, so that only a sequence surviving
    // its scene could fill the journal again.
    takeJournal();
    run(1s);
    EXPECT_THAT(takeJournal(), ElementsAre());
}

// Playing "ok" raises a spine event, which the item answers by setting "idle". If the events of
// that second change were answered too, the action could set itself off again and again.
TEST_F(ActionsTest, AnActionDoesNotAnswerItsOwnEvents) {
    openPage(R"x(<item type="spineobject" id="z" path="resource/album/tradingcards/animals/" skeletonfile="zebra.json"
        actions="spine:(setAnimation,[z],[idle|true])"/>)x");
    act("(setAnimation,[z],[ok])");
    step();
    EXPECT_EQ(item<spineobject>("z")->skeleton()->getCurrentAnimation(), "idle");
}

}  // namespace
}  // namespace frostfin

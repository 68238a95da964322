/*
 * Plays the bath, its earlier form, the dress-up, the bubbles and the duck with a scripted finger,
 * and checks what a child would see, hear and earn. The bath's stages follow one another, so a
 * test about a late tool first plays through the earlier ones with the fixture's helpers. These
 * share one tracked finger position: a tool is grabbed, then moved by steps relative to that
 * point, then let go. The duck needs no game scene and is driven on a bare group, frame by frame.
 */
#include "specialgames/bathtime/bathtime.h"

#include "core/booksystem/sceneitems/elasticbutton.h"
#include "engine/display/shapes.h"
#include "specialgames/bathtime/bathtime_old.h"
#include "specialgames/bathtime/dressup.h"
#include "specialgames/bathtime/duckmanager.h"

#include "core/booksystem/soundmanager.h"
#include "core/gametest.h"
#include "core/libs/canvas.h"
#include "core/usersmanagement/usersmanager.h"

namespace frostfin {
namespace {

using Stage = bathtime::Stage;
const std::string kBath = "specialgames.bathtime.bathtime", kMap = "scenes.mainmenu";

// The helpers build on each other: `grab` is what sets `finger`, so it has to come before the
// moves, creeps and scrubs that start from it.
class Bath : public GameTest {
protected:
    bathtime& game() { return child.game<bathtime>(); }
    double alpha(const Ref<Skeleton>& panda, const std::string& slot) { return bathtime::alphaOf(panda, slot); }

    /// Takes the tool by what is seen of it, once it is offered.
    void grab(const bathtime::Tool& tool) {
        // A tool may have no drag yet, so the pointer is tested before its flag.
        child.waitFor([&] { return tool.drag && tool.drag->isEnabled; }, "the tool");
        finger = Child::centreOf(tool.face);
        child.press(finger);
        child.step();
    }

    /// The finger goes so far from where it is, in one move.
    void moveBy(Point step) {
        // The child takes absolute points, so the sum is kept here. A move made past this helper
        // would leave `finger` stale for the next one.
        finger = finger + step;
        child.moveTo(finger);
    }

    /// Puts the shower's group at a canvas point, and lets go there.
    void putShower(const bathtime::Tool& shower, Point place) {
        grab(shower);
        // The finger holds the face, not the group's origin, but both shift by the same amount:
        // from a group at {100, 200} to the place {300, 500} the finger moves by {200, 300}.
        moveBy(place - shower.group->position());
        child.lift();
    }

    /// Moves the finger there in steps too short to scrub.
    void creepTo(Point place) {
        const Point way = place - finger;
        // A way of 95 gives 10 steps of 9.5, one of exactly 100 gives 11 of about 9.1. The added
        // step keeps each move under 10 and a way of zero from dividing by zero.
        const int steps = static_cast<int>(std::hypot(way.x, way.y) / 10) + 1;
        for (int step = 0; step < steps; ++step) moveBy(way * (1.0 / steps));
    }

    /// Rubs the sponge over the panda's face with moves of that length, as many as asked.
    void scrub(int moves, double length) {
        // Brings the sponge's face, not the finger, over the panda's centre, which also takes back
        // what earlier strokes have shifted.
        creepTo(finger + Child::centreOf(game().pFirstPanda) - Child::centreOf(game().pSponge.face));
        // Strokes go right and left in turn, so an even number ends where it began and an odd one
        // ends one length to the right.
        for (int move = 0; move < moves; ++move) moveBy({move % 2 ? -length : length, 0});
    }

    // The point {300, 500} lies in the shower's zone, so the rinse runs to its end with no finger
    // on it. The earlier bath goes through the same stages and can be passed by its path.
    void reachTheSponge(const std::string& bath = "asia/bathtime") {
        open(bath);
        putShower(game().pShower, {300, 500});
        child.waitFor([&] { return game().pStage == Stage::SPONGE; }, "the first rinse to end");
    }

    void reachTheDryer(const std::string& bath = "asia/bathtime") {
        reachTheSponge(bath);
        grab(game().pSponge);
        // Two hundred strokes of 40 are just what the sponge stage takes. Fewer would leave it
        // open, and `putShower` would wait in vain for the second shower.
        scrub(200, 40);
        child.lift();
        putShower(game().pShower2, {300, 500});
        child.waitFor([&] { return game().pStage == Stage::TOWEL; }, "the second rinse to end", 10s);
    }

    Point finger;  // in content coordinates
};

// The shower is let go in the zone on its first move there, and finishes the rinse by itself, a hundredth a frame.
TEST_F(Bath, TheShowerStopsAtItsMostRightWetsOnlyInItsZoneAndFinishesWhereItIsLeft) {
    open("asia/bathtime");
    const bathtime::Tool& shower = game().pShower;
    grab(shower);
    // Asks for more than the drag allows: the shower stops at its limit although the finger goes
    // on to the right.
    moveBy(Point{1300, 300} - shower.group->position());
    EXPECT_EQ(shower.group->x, bathtime::kShowerMostX);
    moveBy(Point{300, 300} - shower.group->position());  // above the zone
    // Without a check of the height, ten frames would already show as about a tenth of the rinse.
    child.step(10);
    EXPECT_EQ(alpha(game().pFirstPanda, "water"), 0);
    EXPECT_EQ(game().pFirstPanda->getCurrentAnimation(), "idle");
    moveBy(Point{300, 500} - shower.group->position());
    child.lift();
    int frames = 2;  // the move and the lift are frames in the zone
    // With 2 frames spent, the loop runs 98 times. The cap of 200 ends it if the rinse hangs, and
    // the count below then fails.
    for (; game().pStage == Stage::SHOWER1 && frames < 200; ++frames) {
        EXPECT_EQ(game().pFirstPanda->getCurrentAnimation(), "throwwaterloop");
        child.step();
    }
    EXPECT_EQ(frames, 100);
    EXPECT_EQ(alpha(game().pFirstPanda, "pandawet"), 1);
    EXPECT_EQ(alpha(game().pFirstPanda, "pandadry"), 0);
}

TEST_F(Bath, OnlyLongScrubsOverThePandaCleanItAndStartTheBubbles) {
    reachTheSponge();
    grab(game().pSponge);
    // First forty short moves on the panda, then twenty long ones beside it: each group lacks one
    // of the two conditions, so no stain fades and no bubble starts.
    scrub(40, 10);
    moveBy(Point{-400, -250});  // off the panda
    for (int move = 0; move < 20; ++move) moveBy({move % 2 ? -40.0 : 40.0, 0});
    EXPECT_EQ(alpha(game().pFirstPanda, "manchas1"), 1);
    EXPECT_EQ(game().pBubbles->pState, bubblegenerator::State::STOP);

    // One stroke short of the 200 that clean: manchas3 has not quite gone, and espuma2 has risen
    // by just what manchas3 lost.
    scrub(199, 40);
    EXPECT_EQ(game().pBubbles->pState, bubblegenerator::State::START);
    EXPECT_GT(alpha(game().pFirstPanda, "manchas3"), 0);
    EXPECT_EQ(alpha(game().pFirstPanda, "espuma2"), 1 - alpha(game().pFirstPanda, "manchas3"));
    // The 199 strokes ended 40 to the right. `scrub` first creeps back in moves too short to
    // count, then makes the single stroke that completes the 200.
    scrub(1, 40);
    EXPECT_EQ(alpha(game().pFirstPanda, "manchas2"), 0);
    child.lift();  // the stage ends in the next frame all the same
    child.step(2);
    EXPECT_EQ(game().pStage, Stage::SHOWER2);
}

TEST_F(Bath, BubblesMakeOneStreamPopWhenTouchedAndRiseOnAfterTheStop) {
    reachTheSponge();
    bubblegenerator& bubbles = *game().pBubbles;
    // Started directly, without scrubbing, so that the test alone decides when the stream runs.
    bubbles.start();
    bubbles.start();
    child.run(10s);
    // A bubble that ends leaves `pBubbles` and is counted in `pPopped`, whether it was touched or
    // rose to its end, so the sum is the number made so far.
    const auto made = [&] { return bubbles.pPopped + static_cast<int>(bubbles.pBubbles.size()); };
    // One bubble at the start and then at most one every 500ms: 1 + 20 = 21 in ten seconds.
    EXPECT_LE(made(), 1 + 10000 / 500);  // a second stream would have made about twice as many
    EXPECT_GE(made(), 10);
    for (const auto& bubble : bubbles.pBubbles) {
        const Rect seen = bubble->contentBounds();
        EXPECT_GE(seen.width(), bubblegenerator::kSmallest - 0.01);
        EXPECT_LE(seen.width(), bubblegenerator::kLargest + 0.01);
    }

    bubbles.stop();
    // Both numbers are taken before the tap. The tapped bubble is still among `rising`, so the
    // final count has to be `popped + rising`.
    const int rising = static_cast<int>(bubbles.pBubbles.size()), popped = bubbles.pPopped;
    ASSERT_GT(rising, 0);
    child.tap(Child::centreOf(bubbles.pBubbles.back()));
    EXPECT_EQ(bubbles.pPopped, popped + 1);
    // The youngest bubble had set off before the stop, so the longest rise is time enough for the
    // last one to end.
    child.run(bubblegenerator::kLongestRise);
    EXPECT_TRUE(bubbles.pBubbles.empty());
    EXPECT_EQ(bubbles.pPopped, popped + rising);
}

TEST_F(Bath, TheDryerWorksOnlyWhileHeldInItsZoneAndGoesOnFromWhereItStopped) {
    reachTheDryer();
    const bathtime::Tool& dryer = game().pDryer;
    grab(dryer);
    moveBy(Point{600, 400} - dryer.group->position());
    child.step(100);
    // Compared exactly after thirty frames without the finger: drying ends with the lift, unlike a
    // shower, which goes on when it is let go in its zone.
    const double water = alpha(game().pSecondPanda, "water");
    EXPECT_LT(water, 0.75);
    child.lift();
    child.step(30);
    EXPECT_EQ(alpha(game().pSecondPanda, "water"), water);
    EXPECT_FALSE(dryer.pEmitter->isEmitting());
    EXPECT_FALSE(audio().isActive(soundmanager::pFXChannel));

    // Read when three stages have been paid, so the balance grows by one stage's coins, while
    // `pCoinsPaid` counts the four of the whole bath.
    const int coins = gUsersManager->getCurrentUserCoins();
    // No move follows this grab, so the dryer must still lie in its zone, where it was let go.
    grab(dryer);
    child.waitFor([&] { return game().pStage == Stage::FINISH; }, "the panda to dry", 15s);
    EXPECT_EQ(alpha(game().pSecondPanda, "pandadry"), 1);
    child.lift();
    child.run(1s);
    EXPECT_EQ(gUsersManager->getCurrentUserCoins(), coins + bathtime::kCoinsPerStage);
    EXPECT_EQ(game().pCoinsPaid, 4 * bathtime::kCoinsPerStage);
}

// A shower rests in the zone as the child leaves: nothing of it goes on over the map, neither its sound nor its
// stage, whose end would pay coins and chime there.
TEST_F(Bath, LeavingWithAShowerOnLeavesNoSoundAndNoStepBehind) {
    open("asia/bathtime");
    grab(game().pShower);
    moveBy(Point{300, 500} - game().pShower.group->position());
    // Thirty of the rinse's hundred frames are done, so most of it is still to come when the scene
    // is left. The five seconds on the map give a leftover step time to end the stage and pay.
    child.step(30);
    ASSERT_TRUE(audio().isActive(soundmanager::pFXChannel));
    const int coins = gUsersManager->getCurrentUserCoins();
    child.lift();
    child.tapBackButton();
    child.waitForScene(kMap);
    child.run(5s);
    EXPECT_FALSE(audio().isActive(soundmanager::pFXChannel));
    EXPECT_EQ(gUsersManager->getCurrentUserCoins(), coins);
    EXPECT_FALSE(scenes().find(kBath));
}

// The earlier bath: no coins and no music, the panda rubbed dry, and then the dress-up, where the bath is won.
TEST_F(Bath, TheEarlierBathIsRubbedDryAndLeadsToTheDressUp) {
    // Read before the bath opens, so that coins paid in its first stages would show too.
    const int coins = gUsersManager->getCurrentUserCoins();
    reachTheDryer("asia/bathtime_old");
    EXPECT_FALSE(audio().isActive(soundmanager::pMusicChannel));
    grab(game().pDryer);
    // Twenty long strokes here must dry nothing: the dryer has to be over the panda, as the sponge
    // had to be.
    creepTo(Child::centreOf(game().pSecondPanda) + Point{-500, 0});  // beside the panda
    for (int move = 0; move < 20; ++move) moveBy({move % 2 ? -40.0 : 40.0, 0});
    EXPECT_EQ(alpha(game().pSecondPanda, "water"), 1);
    creepTo(Child::centreOf(game().pSecondPanda));
    // Nineteen strokes end 40 to the right and leave some water. The twentieth goes on to 80 and
    // dries the panda, so a tenth of the sponge's strokes is enough.
    for (int move = 0; move < 19; ++move) moveBy({move % 2 ? -40.0 : 40.0, 0});
    EXPECT_GT(alpha(game().pSecondPanda, "water"), 0);
    moveBy({40, 0});
    EXPECT_EQ(alpha(game().pSecondPanda, "pandadry"), 1);
    child.lift();
    child.waitForScene(dressup::kName, 5s);
    EXPECT_EQ(gUsersManager->getCurrentUserCoins(), coins);
    EXPECT_FALSE(audio().isActive(soundmanager::pMusicChannel));
    EXPECT_FALSE(audio().isActive(soundmanager::pFXChannel));
}

class DressUp : public GameTest {
protected:
    dressup& game() { return child.game<dressup>(); }
    // Goes straight to the handler with no tap on the screen. The id must be one of
    // `pAccessories`, as the result of the search is used unchecked. The wait lets the alphas
    // settle before they are compared exactly.
    void select(const std::string& id) {
        game().onSelectItem(*std::ranges::find(game().pAccessories, id, &dressup::Accessory::pId));
        child.run(400ms);
    }
};

TEST_F(DressUp, EachChannelHoldsOneThingAndATapOnTheWornOneTakesItOff) {
    open("asia/dressup");
    // The rows play in order on one game, each from what the last one left: `hat1` pushes out
    // `headphones2`, `bow2` pushes out `hat1`, and the second `bow2` takes itself off without
    // bringing back what it had replaced.
    struct Case {
        std::string tapped;
        std::vector<std::string> worn;
    };
    // "bow2" shares a channel with the headphones and the hat; "bow1" has one to itself.
    for (const auto& [tapped, worn] : std::vector<Case>{{"headphones2", {"headphones2"}},
                                                        {"glasses5", {"headphones2", "glasses5"}},
                                                        {"bow1", {"headphones2", "glasses5", "bow1"}},
                                                        {"hat1", {"glasses5", "bow1", "hat1"}},
                                                        {"bow2", {"glasses5", "bow1", "bow2"}},
                                                        {"glasses2", {"bow1", "bow2", "glasses2"}},
                                                        {"bow2", {"bow1", "glasses2"}}}) {
        SCOPED_TRACE(tapped);
        select(tapped);
        // Looks at the whole list, so a thing left showing is caught as well as one missing. The
        // size of `pWorn` then catches an entry that lingers unseen.
        for (const auto& accessory : game().pAccessories) {
            const bool isWorn = std::ranges::find(worn, accessory.pId) != worn.end();
            EXPECT_EQ(game().alphaOf(accessory.pId), isWorn ? 1 : 0) << accessory.pId;
        }
        EXPECT_EQ(game().pWorn.size(), worn.size());
    }
}

TEST_F(DressUp, TheButtonWinsTheBathAndPlayingAgainStartsTheBathNotTheDressUp) {
    open("asia/dressup");
    child.tap(game().pCheckButton);
    child.waitForOverlay("scenes.gamecompleted");
    // One tap disables the button, so that it cannot win the bath a second time.
    EXPECT_FALSE(game().pLayer.item<elasticbutton>("checkbutton")->pEnabled);
    // The dress-up goes by the bath's name and reward although it is a scene of its own.
    EXPECT_EQ(game().GameItem::pName, "bathtime");
    EXPECT_EQ(game().pGameRewardId, "panda");
    game().startGame();
    child.waitForScene("specialgames.bathtime.bathtime");
    EXPECT_FALSE(scenes().find(dressup::kName));
}

/// A duck on a pond of its own, which answers while the pond's input is open.
struct Pond : Owner, InputGate {
    Owner& binder() override { return *this; }
};

class Duck : public GameTest {
protected:
    // The rectangle lies around the group's origin, so the group's position is also its centre,
    // where the taps land.
    Ref<Group> duckAt(Point place) {
        const auto group = newGroup(stage());
        newRect(group, Rect::around({}, {120, 100}));
        group->setPosition(place);
        return group;
    }

    // As a member of the fixture it outlives the `duckmanager` that each test makes on its stack.
    Pond pond;
};

TEST_F(Duck, DriftsWithinItsBandFromWhereverItStarts) {
    for (const double start : {950.0, 700.0, 1200.0}) {
        SCOPED_TRACE(start);
        const auto group = duckAt({start, 400});
        duckmanager duck(pond, group, {});
        duck.start();
        child.step();
        // The first frame either brings an outside start to the nearer edge or takes a step of 0.2
        // to the left, as from 950 to 949.8.
        const double nearer = start < duckmanager::kLeftmost    ? duckmanager::kLeftmost
                              : start > duckmanager::kRightmost ? duckmanager::kRightmost
                                                                : start - 0.2;
        EXPECT_NEAR(group->x, nearer, 1e-9);
        // The extremes begin after that first frame, so a start outside the band does not count
        // against it.
        double lowest = group->x, highest = group->x;
        // At 0.2 a frame, 2500 frames make 500 units of drift, enough to reach both edges.
        for (int frame = 0; frame < 2500; ++frame) {
            child.step();
            lowest = std::min(lowest, group->x);
            highest = std::max(highest, group->x);
            EXPECT_LE(std::abs(group->y - 400), duckmanager::Params{}.pAmplitude + 1e-9);
        }
        EXPECT_GE(lowest, duckmanager::kLeftmost);
        EXPECT_LE(highest, duckmanager::kRightmost);
        EXPECT_LT(lowest, duckmanager::kLeftmost + 1);  // it went all the way across
        EXPECT_GT(highest, duckmanager::kRightmost - 1);
        // Stops the duck before its group is removed, as its frame steps move that group.
        duck.destroy();
        group->removeSelf();
    }
}

TEST_F(Duck, ASecondStartAddsNoSecondListenerAndATapInTheJumpDoesNothing) {
    const auto group = duckAt({950, 400});
    duckmanager duck(pond, group, {});
    duck.start();
    duck.start();
    child.step(30);
    EXPECT_DOUBLE_EQ(duck.pParams.pAngle, 30 * duckmanager::Params{}.pSpeed);  // one step a frame, not two
    EXPECT_NEAR(group->x, 950 - 30 * 0.2, 1e-9);

    const double from = group->y;
    child.tap(Child::centreOf(group));
    EXPECT_EQ(duck.pState, duckmanager::State::ANIMATING);
    child.run(duckmanager::kUp);
    EXPECT_NEAR(group->y, from - duckmanager::kJump, 2);
    child.tap(Child::centreOf(group));  // in mid-air
    // This is what remains of the first jump plus 100ms, so a second jump begun in mid-air would
    // not be over yet.
    child.run(duckmanager::kDown + duckmanager::kBack + 100ms);
    EXPECT_EQ(duck.pState, duckmanager::State::IDLE);
    EXPECT_LE(std::abs(group->y - duck.pParams.pRealY), duckmanager::Params{}.pAmplitude + 1e-9);
    // The jump must leave the height around which the duck bobs as it was, or each tap would shift
    // it for good.
    EXPECT_EQ(duck.pParams.pRealY, 400);
    duck.destroy();
    const double rested = group->x;
    child.step(10);
    EXPECT_EQ(group->x, rested);
    group->removeSelf();
}

}  // namespace
}  // namespace frostfin

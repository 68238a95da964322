/*
 * Loads a small rig of two bones from files that the fixture writes, plays animations on it and
 * checks its pose, its events and the faults reported. The fixture turns the events of one
 * skeleton into strings such as "slide:start"; the tests pass time with step or run and then read
 * that list, the bounds or the place of the arm. Slide moves the arm by 30 in a second and a step
 * is a thirtieth of a second, so the arm's x counts the steps played. Further tests damage the
 * files, read them in parts and try a rig from the built resources.
 */
#include "engine/skeleton/skeleton.h"

#include "engine/enginetest.h"
#include "engine/render/bitmap.h"

namespace frostfin {
namespace {

using testing::ElementsAre;

// A flag 100 long on an arm 200 above the origin; its tip follows the arm and the root by halves.
const std::string kSkeleton = R"({
  "bones": [{"name": "root", "x": 0, "y": 0}, {"name": "arm", "parent": 0, "x": 0, "y": -200}],
  "slots": [{"name": "flag", "attachment": "flag"}],
  "skins": {
    "default": {"flag": {"flag": {"region": "a", "triangles": [0, 1, 2],
      "vertices": [[0, -200, 0, 0, 1, 1], [100, -200, 1, 0, 1, 0.5, 0, 0.5], [0, -190, 0, 1, 1, 1]]}}},
    "small": {"flag": {"flag": {"region": "a", "triangles": [0, 1, 2],
      "vertices": [[0, 0, 0, 0, 0, 1], [5, 0, 1, 0, 0, 1], [0, 5, 0, 1, 0, 1]]}}}},
  "animations": {
    "slide": {"duration": 1, "bones": {"arm": {"x": [0, 30]}},
              "events": [{"time": 0, "name": "go"}, {"time": 0.5, "name": "playFX", "text": "moo"}]},
    "raise": {"duration": 0.5, "bones": {"arm": {"y": [-60], "x": [7]}}},
    "fade": {"duration": 1, "slots": {"flag": {"a": [1, 0.25], "attachment": [[0.5, null]]}}}}})";

class SkeletonTest : public EngineTest {
protected:
    SkeletonTest() : EngineTest("") {
        // The files have to be there before the load: the rig names a region of the atlas, and the
        // atlas names the page.
        folder.write("resource/page.png", *encodeImage(Bitmap(8, 8), ImageFormat::png));
        folder.write("resource/flag.atlas", R"({"page": "page.png", "regions": {"a": [0, 0, 8, 8]}})");
        folder.write("resource/flag.json", kSkeleton);
        skeleton = make<Skeleton>({}, loadSkeletonData("flag.json", "flag.atlas", ""));
        skeleton->onSpine([this](const SpineEvent& event) {
            // The number of the phase picks the text, so this list has to keep the order of the
            // enum: start, end, complete, event. A named event gives its name and text run
            // together, as in "playFXmoo".
            const std::string what[]{"start", "end", fmt::format("complete{}", event.loopCount),
                                     event.eventName + event.eventText};
            heard.push_back(event.animationName + ":" + what[static_cast<int>(event.phase)]);
        });
    }

    // The arm's pivot in the skeleton's own coordinates, (0, -200) at rest; negative y is up.
    Point arm() { return skeleton->findBone("arm")->world(Point{}); }

    Ref<Skeleton> skeleton;
    std::vector<std::string> heard;
};

TEST_F(SkeletonTest, BoundsFollowThePoseAndTheSkinFromCreationOn) {
    EXPECT_EQ(skeleton->contentBounds(), (Rect{0, -200, 100, -190}));
    skeleton->setAnimation(0, "raise", true);
    step();
    // Raise shifts the arm by (7, -60). The corners bound to the arm alone go to (7, -260) and (7,
    // -250); the tip, with half its weight on the root, moves by half, from (100, -200) to (103.5,
    // -230).
    EXPECT_EQ(skeleton->contentBounds(), (Rect{7, -260, 103.5, -230}));
    const SkinnedMesh* large = skeleton->getAttachment("flag", "flag");
    skeleton->setSkin("small");
    EXPECT_NE(skeleton->getAttachment("flag", "flag"), large);
    EXPECT_FALSE(skeleton->getAttachment("flag", "banner") || skeleton->getAttachment("pole", "flag"));
    // The small flag hangs on the root alone, so the raised arm no longer counts.
    EXPECT_EQ(skeleton->contentBounds(), (Rect{0, 0, 5, 5}));
    skeleton->setAttachment("flag", {});
    EXPECT_FALSE(skeleton->localBounds() || skeleton->getBounds());
}

TEST_F(SkeletonTest, AQueuedAnimationWaitsForTheLoopOrItsDelayAndTheLastEmptiesTheTrack) {
    skeleton->setAnimation(0, "slide", true);
    run(1200ms);
    // Without a delay, fade waits for the end of the loop under way, at 2 s, so slide still plays
    // at 1.9 s. Raise follows 0.2 s after fade begins, which ends fade before it can complete, and
    // is over at 2.7 s. The track is then empty, but the arm keeps its last pose.
    skeleton->addAnimation(0, "fade", true);
    skeleton->addAnimation(0, "raise", false, 0.2);
    run(700ms);
    EXPECT_EQ(skeleton->getCurrentAnimation(), "slide");
    run(1s);
    EXPECT_THAT(heard, ElementsAre("slide:start", "slide:go", "slide:playFXmoo", "slide:complete1", "slide:go",
                                   "slide:playFXmoo", "slide:complete2", "slide:end", "fade:start", "fade:end",
                                   "raise:start", "raise:complete1", "raise:end"));
    EXPECT_FALSE(skeleton->getCurrentAnimation());
    EXPECT_EQ(arm(), (Point{7, -260}));
}

TEST_F(SkeletonTest, APauseLosesNoTimeAndAnUnknownNameChangesNothing) {
    skeleton->setAnimation(0, "slide", false);
    step(11);
    skeleton->pause();
    run(10s);
    skeleton->resume();
    skeleton->setAnimation(0, "fly", true);
    faults.expect(Fault::Kind::missingAnimation, "No existing animation: fly");
    skeleton->addAnimation(0, "swim", true, 0.1);
    faults.expect(Fault::Kind::missingAnimation, "[WARNING] - Animation not found: swim");
    step(2);
    // The first eleven steps reach 10, as the first poses at time zero, and the two after the
    // pause add 1 between them. The ten seconds of the pause add nothing, and the unknown names
    // leave slide playing.
    EXPECT_NEAR(arm().x, 11, 1e-6);
}

TEST_F(SkeletonTest, APacedSkeletonPosesInOneFrameOfEveryFewAndLosesNoTime) {
    skeleton->posesEvery = 3;
    skeleton->setAnimation(0, "slide", false);
    int poses = 0;
    for (int frame = 0; frame < 12; ++frame) {
        const double before = arm().x;
        step();
        // The arm moves by 1 a frame, so whenever it does move it has to stand at the number of
        // that frame; lost time would leave it behind. A pose at frame 0 would keep it at 0 and go
        // uncounted.
        if (arm().x == before) continue;
        ++poses;
        EXPECT_NEAR(arm().x, frame, 1e-6);  // the first frame poses at the start
    }
    EXPECT_EQ(poses, 4);
}

TEST_F(SkeletonTest, AMixFadesOutWhatTheNextAnimationDoesNotMove) {
    skeleton->setMix("raise", "slide", 0.2);
    skeleton->setAnimation(0, "raise", true);
    step();
    skeleton->setAnimation(0, "slide", true);
    step(3);
    // Three steps are 0.1 s, half of the mix. Between raise's 7 and slide's 3 the x is 5, and half
    // of raise's -60 is left in y, which gives -230.
    EXPECT_LT(distance(arm(), {5, -230}), 1e-6);
    step(4);
    // After seven steps the 0.2 s are over: x is slide's own 7, and y is back at rest because
    // slide does not move it.
    EXPECT_LT(distance(arm(), {7, -200}), 1e-6);
}

TEST_F(SkeletonTest, AHigherTrackWinsUntilItEndsAndOnlyColoursOutlastTheNextAnimation) {
    skeleton->setAnimation(1, "raise", false);
    skeleton->setAnimation(0, "slide", true);
    step(11);
    // Both tracks move x; slide alone would have it at 10. Raise ends after 0.5 s, so at 20 steps
    // of time slide's 20 shows through.
    EXPECT_EQ(arm().x, 7);
    step(10);
    EXPECT_NEAR(arm().x, 20, 1e-6);

    const Slot& flag = *skeleton->findSlot("flag");
    skeleton->setAnimation(1, "fade", false);
    // Fade takes the attachment away at 0.5 s and brings the alpha to 0.25 at 1 s. Raise touches
    // neither: the attachment returns to that of the rig, while the alpha stays.
    run(2s);
    EXPECT_FALSE(flag.attachment);
    skeleton->setAnimation(1, "raise", false);
    step();
    EXPECT_EQ(flag.attachment, "flag");
    EXPECT_EQ(flag.color.a, 0.25);
}

TEST_F(SkeletonTest, AListenerMayChangeTheAnimationOrDropTheSkeleton) {
    // Added beside the fixture's listener, which goes on logging. Raise's end still comes after
    // slide is set from its complete, and nothing follows "go", not even the event at 0.5 s,
    // because the skeleton is gone.
    skeleton->onSpine([this](const SpineEvent& event) {
        if (event.phase == SpineEvent::Phase::complete) skeleton->setAnimation(0, "slide", true);
        if (event.eventName == "go") discard(skeleton);
    });
    skeleton->setAnimation(0, "raise", false);
    run(2s);
    EXPECT_THAT(heard, ElementsAre("raise:start", "raise:complete1", "raise:end", "slide:start", "slide:go"));
}

// What is put beside the arm keeps to it through the skeleton's own pose: as the arm is raised by an animation, turned
// by hand, and as the skeleton is moved, mirrored and scaled unevenly. It goes with the skeleton.
TEST_F(SkeletonTest, AFollowerKeepsToItsBoneAsTheBoneAndTheSkeletonMove) {
    skeleton->setPosition({300, 400});
    EXPECT_FALSE(skeleton->follow("leg"));
    const Ref<Group> follower = skeleton->follow("arm");
    ASSERT_TRUE(follower);
    // The follower's coordinates are those outside the skeleton with the arm as it is now: 300 +
    // 100 and 400 - 200 make the mark's place.
    const Ref<Group> mark = newGroup(follower);
    mark->setPosition({400, 200});  // on the arm at rest, 100 beyond its pivot
    const auto isOnTheArm = [&] {
        const Point expected = skeleton->localToContent(skeleton->findBone("arm")->world(Point{100, 0}));
        return distance(mark->localToContent({}), expected) < 1e-6;
    };
    EXPECT_TRUE(isOnTheArm());

    skeleton->setAnimation(0, "raise", false);
    run(1s);
    // The mark has gone from (400, 200) by raise's shift of (7, -60).
    EXPECT_LT(distance(mark->localToContent({}), {407, 140}), 1e-6);
    skeleton->findBone("arm")->rotation = 30;
    // Brings the rotation set by hand into the bone's world transform; the step then lets the
    // follower catch up.
    skeleton->updateWorldTransform();
    step();
    EXPECT_TRUE(isOnTheArm());
    // The bone's motion takes a point as it lay at rest to where it is now, just as the follower
    // has carried the mark.
    EXPECT_LT(distance(skeleton->boneMotion("arm").value()(Point{400, 200}), mark->localToContent({})), 1e-6);
    skeleton->xScale = -1.5, skeleton->yScale = 0.5;
    skeleton->setPosition({600, 300});
    step();
    EXPECT_TRUE(isOnTheArm());

    discard(skeleton);
    EXPECT_TRUE(follower->isRemoved());
}

TEST_F(SkeletonTest, ADamagedFileIsReportedAndGivesNoData) {
    // Each pair swaps a sound piece of the rig for one that breaks a single rule. Among them are a
    // bone that is its own parent, a corner 3 where there are only 0 to 2, a bone 2 where there
    // are two bones, a weight of 0, an animation of no length and one for a bone that does not
    // exist.
    const std::pair<std::string, std::string> damages[]{
        {kSkeleton, ""},
        {kSkeleton, "[]"},
        {R"("parent": 0)", R"("parent": 1)"},
        {"[0, 1, 2]", "[0, 1, 3]"},
        {"[0, 1, 2]", "[0, 1]"},
        {"0, 0, 1, 1]", "0, 0, 2, 1]"},
        {"0, 0, 1, 1]", "0, 0, 1, 0]"},
        {R"("region": "a")", R"("region": "b")"},
        {R"("duration": 1)", R"("duration": 0)"},
        {"[0, 30]", "[]"},
        {R"({"arm": {"x")", R"({"leg": {"x")"},
    };
    for (const auto& [sound, damaged] : damages) {
        SCOPED_TRACE(damaged);
        // Only the first match is replaced. A sound piece that is no longer in the rig makes
        // replace throw, so the table has to be kept in step with the rig's text.
        folder.write("resource/bad.json", std::string(kSkeleton).replace(kSkeleton.find(sound), sound.size(), damaged));
        EXPECT_FALSE(loadSkeletonData("bad.json", "flag.atlas", ""));
        faults.expect(Fault::Kind::corruptFile, "bad.json");
    }
    EXPECT_FALSE(loadSkeletonData("flag.json", "none.atlas", ""));
    faults.expect(Fault::Kind::missingFile, "none.atlas");
    // The third argument goes before the page's name, so rig and atlas are found here and only the
    // page is missing.
    EXPECT_FALSE(loadSkeletonData("flag.json", "flag.atlas", "elsewhere/"));
    faults.expect(Fault::Kind::missingFile, "elsewhere/page.png");
}

// Read a part at a time, a rig is the one that a plain load gives from its second part on, and a file that cannot be
// read ends the reading all the same, with the fault that a plain load reports.
TEST_F(SkeletonTest, AReadingInPartsSharesItsDataAndEndsOnADamagedFile) {
    // The fixture's skeleton already holds flag.json, so another name is needed to see a reading
    // from its start.
    folder.write("resource/other.json", kSkeleton);
    SkeletonReading reading("other.json", "flag.atlas", "");
    EXPECT_FALSE(reading.advance());
    EXPECT_FALSE(reading.data());
    EXPECT_FALSE(reading.advance());
    // The data is there after the second part, though advance reports the end only with the third.
    // Further calls are allowed and go on reporting it.
    ASSERT_TRUE(reading.data());
    EXPECT_EQ(loadSkeletonData("other.json", "flag.atlas", ""), reading.data());
    EXPECT_TRUE(reading.advance());
    EXPECT_TRUE(reading.advance());
    EXPECT_TRUE(make<Skeleton>({}, reading.data())->findAnimation("slide"));

    SkeletonReading shown("flag.json", "flag.atlas", "");
    EXPECT_EQ(shown.finish(), loadSkeletonData("flag.json", "flag.atlas", "")) << "it shares what is shown";

    folder.write("resource/bad.json", "{");
    // A failed reading counts as done, so a loop that advances until the end does not hang on a
    // bad file.
    SkeletonReading damaged("bad.json", "flag.atlas", "");
    EXPECT_FALSE(damaged.finish());
    EXPECT_TRUE(damaged.isDone());
    faults.expect(Fault::Kind::corruptFile, "bad.json");

    SkeletonReading noAtlas("other.json", "none.atlas", "");
    EXPECT_FALSE(noAtlas.advance());
    EXPECT_TRUE(noAtlas.advance()) << "nothing was read, so nothing is let go";
    EXPECT_FALSE(noAtlas.data());
    faults.expect(Fault::Kind::missingFile, "none.atlas");
}

class BuiltRigTest : public EngineTest {
protected:
    BuiltRigTest() : EngineTest(BUILT_RESOURCES) {}
};

TEST_F(BuiltRigTest, TheZebraStandsOnItsOriginAndJumpsForJoy) {
    const std::string animals = "resource/album/tradingcards/animals/";
    const auto zebra = make<Skeleton>({}, loadSkeletonData(animals + "zebra.json", animals + "zebra.atlas", animals));
    // The tolerance of 150 round the origin is also the least height of the jump below: with y
    // growing downwards, a bottom under -150 is higher than any standing pose that passes here.
    EXPECT_NEAR(zebra->height(), 2750, 50);
    EXPECT_NEAR(zebra->contentBounds().bottom, 0, 150);
    zebra->setAnimation(0, "ok", false);
    run(400ms);
    EXPECT_LT(zebra->contentBounds().bottom, -150);
}

}  // namespace
}  // namespace frostfin

/*
 * Checks what the factories for advanced text, movable pieces and skeletons build. The fixture
 * starts a bare app without content, so the skeleton test writes its own rig files first. Texts
 * are read straight from the child objects, while pieces and skeletons need frames to pass before
 * their lean, dust or sounds can be judged.
 */
#include "core/apptest.h"
#include "core/libs/advancedtext.h"
#include "core/libs/magicmoveobject.h"
#include "core/libs/spineobject.h"
#include "engine/display/shapes.h"

namespace frostfin {
namespace {

struct FactoriesTest : BareAppTest {
    FactoriesTest() { start(); }

    /// A piece held at this distance below its centre, after two seconds of even motion.
    Ref<MagicMoveObject> draggedPiece(double heldAt, double unitsAFrame) {
        const auto piece = newMagicMoveObject({}, newRect({}, {0, 0, 100, 100}));
        piece->changeAnchorPoint({0, heldAt});
        // The same distance in each frame gives a constant speed, and two seconds let the lean
        // settle before it is read.
        for (int frame = 0; frame < 2 * kFramesPerSecond; ++frame) {
            piece->x += unitsAFrame;
            step();
        }
        return piece;
    }
};

TEST_F(FactoriesTest, ShadowAndOutlineFollowTheTextAndKeepTheirColours) {
    const auto label = newAdvancedText({}, {.text = "old", .x = 50, .y = 60},
                                       {.shadow = TextShadow{.distance = 8}, .stroke = TextStroke{.width = 2}});
    label->changeText("new");
    label->setTextColor({1, 0, 0});

    // The children have a fixed order that the casts rely on: the shadow, the group of outline
    // copies, then the text itself.
    const auto shadow = label->children().at(0).as<Text>(), main = label->children().at(2).as<Text>();
    const auto outline = label->children().at(1).as<Group>()->children().at(3).as<Text>();
    for (const auto& text : {shadow, outline, main}) EXPECT_EQ(text->text(), "new");
    // A distance of 8 at 45 degrees is a shift of about 5.66 along each axis.
    EXPECT_EQ(shadow->position(), polar(8, 45));
    // The red set above reaches the main text only; the shadow stays half-transparent black.
    EXPECT_EQ(shadow->color, kBlack.withAlpha(0.5));
    EXPECT_EQ(outline->position(), (Point{0, -2}));
    EXPECT_EQ(main->color, (Color{1, 0, 0}));
    EXPECT_NEAR(distance(label->contentBounds().centre(), {50, 60}), 0, 1e-9);
}

TEST_F(FactoriesTest, APieceLeansByItsSpeedAndWhereItIsHeld) {
    EXPECT_NEAR(draggedPiece(-50, 10)->displayObject->rotation, 10, 0.61);
    EXPECT_NEAR(draggedPiece(50, 10)->displayObject->rotation, -10, 0.61);
    // Against the first case this is half the distance at twenty times the speed, the other way.
    // In proportion the lean would be -100 degrees, but it stays near -10, so it is limited.
    EXPECT_NEAR(draggedPiece(-25, -200)->displayObject->rotation, -10, 3);
    EXPECT_EQ(draggedPiece(0, 10)->displayObject->rotation, 0);
}

TEST_F(FactoriesTest, APieceAtRestStandsUpAndStopsItsDust) {
    const auto piece = draggedPiece(-50, 10);
    const auto dust = piece->children().front().as<Emitter>();
    // Dust still comes after 19 frames without motion and stops with the 20th, when the piece is
    // upright again.
    step(19);
    EXPECT_TRUE(dust->isEmitting());
    step();
    EXPECT_FALSE(dust->isEmitting());
    EXPECT_EQ(piece->displayObject->rotation, 0);
}

// Of the three events only the second is heard: the first names no sound, and the third is not a
// playFX event.
TEST_F(FactoriesTest, ASkeletonPlaysTheSoundsThatItsAnimationNames) {
    writePicture("rigs/bell.png");
    writeResource("rigs/bell.atlas", R"({"page": "bell.png"})");
    writeResource("rigs/bell.json", R"({"bones": [{"name": "root", "x": 0, "y": 0}],
        "animations": {"ring": {"duration": 0.5, "events": [
            {"time": 0.1, "name": "playFX"},
            {"time": 0.2, "name": "playFX", "text": "crowd"},
            {"time": 0.3, "name": "other", "text": "tap"}]}}})");
    newSpineObject({}, {.skeletonFile = "rigs/bell.json"})->setAnimation(0, "ring", false);
    run(1s);
    EXPECT_THAT(playedSounds, testing::ElementsAre("resource/common/sound/crowd.mp3"));

    // A missing skeleton gives a null object and records a fault, which the test has to claim as
    // expected.
    EXPECT_FALSE(newSpineObject({}, {.skeletonFile = "rigs/none.json"}));
    faults.expect(Fault::Kind::missingFile, "rigs/none");
}

}  // namespace
}  // namespace frostfin

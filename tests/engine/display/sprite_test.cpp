/*
 * Checks frame animation: the order and timing of events, switching sequences from a listener,
 * frames trimmed in the sheet, and bad sheet data. A painted sheet with four colours tells by the
 * pixel shown which frame is current. For timing, each event is written down as a letter and a
 * frame number, so that a whole run compares as one string.
 */
#include "engine/display/sprite.h"

#include "engine/data/json.h"
#include "engine/picturetest.h"

namespace frostfin {
namespace {

class Sprites : public PictureTest {
protected:
    /// Red and green above blue and white, each 20 by 20.
    std::shared_ptr<const ImageSheet> sheet(std::string_view frames = R"({"width":20,"height":20,"numFrames":4})") {
        paint("sheet.png", 40, 40, [](int x, int y) {
            // The index counts quarters row by row: pixel (25, 5) gives 1 + 0, green, and (5, 25)
            // gives 0 + 2, blue.
            return std::array{kRed, kGreen, kBlue, kWhite}[x / 20 + y / 20 * 2];
        });
        return loadImageSheet("sheet.png", Json::parse(frames).value());
    }

    /// The initial of each event's phase and the frame then shown, over so many steps.
    std::string played(SpriteSequence sequence, int steps) {
        std::string story;
        sequence.sheet = sheet();
        const auto sprite = newSprite({}, {sequence});
        sprite->onSprite([&](const SpriteEvent& event) {
            // The letters are indexed by the number of the phase and so must keep the order of the
            // enum.
            story += fmt::format("{}{} ", "bnlBe"[static_cast<int>(event.phase)], sprite -> frame());
        });
        sprite->play();
        step(steps);
        sprite->removeSelf();
        return story;
    }
};

TEST_F(Sprites, PlayTheirSequenceInTime) {
    // Without a time the sequence advances one frame a step, and without a loop count it goes on
    // for ever.
    EXPECT_EQ(played({.count = 2}, 4), "b1 n2 l1 n2 l1 ");
    EXPECT_EQ(played({.count = 2, .loopCount = 2}, 9), "b1 n2 l1 n2 e2 ");
    // Bouncing turns at frame 3 without showing it twice and ends where it began.
    EXPECT_EQ(played({.count = 3, .loopCount = 1, .bounces = true}, 9), "b1 n2 B3 n2 e1 ");
    EXPECT_EQ(played({.count = 2, .time = 1s, .loopCount = 1}, 29), "b1 n2 ");
    // The last frame keeps its full share of the time: 29 steps fall short of the second, the 30th
    // completes it.
    EXPECT_EQ(played({.count = 2, .time = 1s, .loopCount = 1}, 30), "b1 n2 e2 ");
    // One step is longer than the whole sequence, yet no frame's event is skipped.
    EXPECT_EQ(played({.count = 4, .time = 20ms, .loopCount = 1}, 1), "b1 n2 n3 n4 e4 ");
}

TEST_F(Sprites, AListenerCanChainToAnotherSequence) {
    const auto sprite = newSprite({}, {{.name = "come", .sheet = sheet(), .count = 2, .loopCount = 1},
                                       {.name = "stay", .sheet = sheet(), .start = 3, .count = 2, .time = 10s}});
    sprite->onSprite([&](const SpriteEvent& event) {
        // The sequence is changed while the event that ended the old one is still being delivered.
        // The new one takes 5 seconds a frame, so ten steps later its first, frame 3, is still
        // shown.
        if (event.phase == SpriteEvent::Phase::ended) sprite->setSequence("stay"), sprite->play();
    });
    sprite->play();
    step(10);
    EXPECT_TRUE(sprite->isPlaying());
    EXPECT_THAT(shownAt(2, 2), Looks(kBlue));
}

TEST_F(Sprites, ATrimmedFrameKeepsItsPlaceAndSize) {
    // The data describes a sheet of 80 by 80 while the picture has 40 by 40 pixels, so x = 40
    // means pixel 20, the green quarter. It belongs at x from 60 to 100 in an untrimmed frame of
    // 100 by 60.
    const auto sprite = newSprite({}, {{.sheet = sheet(R"({"sheetContentWidth":80, "sheetContentHeight":80, "frames":[
        {"x":40,"y":0,"width":40,"height":40,"sourceX":60,"sourceY":0,"sourceWidth":100,"sourceHeight":60}]})")}});
    sprite->setAnchor(0, 0);
    EXPECT_EQ(sprite->contentBounds(), (Rect{0, 0, 100, 60}));
    EXPECT_THAT(shownAt(65, 35), Looks(kGreen));
    EXPECT_THAT(shownAt(55, 35), Looks(kBlack));
}

TEST_F(Sprites, BadDataIsReportedAndHarmless) {
    // Not an object, a frame without its fields, and five frames where four fit.
    for (const auto* frames : {"null", R"({"frames":[{}]})", R"({"width":20,"height":20,"numFrames":5})"}) {
        EXPECT_FALSE(sheet(frames)) << frames;
        faults.expect(Fault::Kind::badContent, "sheet.png");
    }
    // Only frame 4 exists of the nine asked for. It goes on being shown after the report, and
    // after the request for an unknown sequence.
    const auto sprite = newSprite({}, {{.name = "long", .sheet = sheet(), .start = 4, .count = 9}});
    faults.expect(Fault::Kind::badContent, "long");
    sprite->setSequence("other");
    faults.expect(Fault::Kind::missingAnimation, "other");
    sprite->play();
    newSprite({}, {})->play();
    step(3);
    EXPECT_THAT(shownAt(5, 5), Looks(kWhite));
}

}  // namespace
}  // namespace frostfin

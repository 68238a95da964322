/*
 * Builds single scene items from short XML and checks what a reader would see, hear or trigger.
 * The items come either from a layer, where they are found by id, or straight from `newItem`. Most
 * checks act on an item, run the clock for a chosen time and then read the item's public fields,
 * so the durations decide which state is seen. Taps, played sounds and the journal of actions come
 * from the shared book fixture.
 */
#include "booktest.h"
#include "core/booksystem/sceneitems/animation.h"
#include "core/booksystem/sceneitems/button.h"
#include "core/booksystem/sceneitems/elasticbutton.h"
#include "core/booksystem/sceneitems/foldabletext.h"
#include "core/booksystem/sceneitems/image.h"
#include "core/booksystem/sceneitems/progressbar.h"
#include "core/booksystem/sceneitems/simpletext.h"
#include "core/booksystem/sceneitems/speechbutton.h"
#include "core/booksystem/sceneitems/textfielditem.h"

namespace frostfin {
namespace {

using testing::ElementsAre;
using SceneItemsTest = BookTest;

/// Back to front.
std::vector<Ref<Text>> textsIn(const Ref<DisplayObject>& object) {
    // A text is a leaf and returns itself. Whatever else is met is treated as a group and walked
    // child by child, so use this only on trees of texts and groups.
    if (const auto text = object.as<Text>()) return {text};
    std::vector<Ref<Text>> texts;
    for (const auto& child : object.as<Group>()->children())
        std::ranges::copy(textsIn(child), std::back_inserter(texts));
    return texts;
}

TEST_F(SceneItemsTest, APictureNeedsBothSidesToLeaveItsFilesSize) {
    buildLayer(dot("own", "width='99'") + dot("given", "width='99' height='11'", "frames.png"));
    // The width of 99 alone is ignored and the picture stays at 40 by 30. Only the second item,
    // with both sides given, is resized.
    EXPECT_EQ(item<image>("own")->pMainImage->size, (Size{40, 30}));
    EXPECT_EQ(item<image>("given")->pMainImage->size, (Size{99, 11}));
    EXPECT_EQ(item<image>("given")->pMainImage->file(), kFolder + "dot.png");
}

TEST_F(SceneItemsTest, ATextKeepsItsShadowAndOutlineInStep) {
    // A stroke that is not a number adds no outline, so a single text is found. An item without
    // content holds one space rather than an empty string.
    const auto plain = newItem<simpletext>({}, xml("<style stroke='thick'/>"));
    EXPECT_EQ(plain->text(), " ");
    EXPECT_EQ(plain->pDisplayGroup->width(), 500);
    EXPECT_EQ(textsIn(plain->pDisplayGroup).size(), 1u);

    const auto fancy = newItem<simpletext>({}, xml("<style color='#ff0000' shadow='1' stroke='2'/>"));
    fancy->createStroke();
    fancy->changeText(12);
    fancy->setTextColor({0, 0, 1});
    // The order is back to front: the shadow comes first, outline copies follow, and the face is
    // last. New wording must reach all six, while the new colour reaches only the face: the shadow
    // keeps its red at 0.3 opacity and the outline stays black.
    const auto texts = textsIn(fancy->pDisplayGroup);
    ASSERT_EQ(texts.size(), 6u);
    for (const auto& text : texts) EXPECT_EQ(text->text(), "12");
    EXPECT_EQ(texts.front()->color, (Color{1, 0, 0, 0.3}));
    EXPECT_NEAR(texts.front()->x, 3.54, 0.01);
    EXPECT_EQ(texts[1]->color, kBlack);
    EXPECT_EQ(texts.back()->color, (Color{0, 0, 1}));
}

TEST_F(SceneItemsTest, AProgressBarNeverEmptiesOrOverflows) {
    const auto bar = newItem<progressbar>({});
    // The bar slides to its new length, so 400 ms pass before the scale is read.
    const auto settled = [&] { return run(400ms), bar->pBar->xScale; };
    EXPECT_EQ(settled(), 1);
    // The fill is held between a tiny positive scale and 1. Thus 7 of 5 gives 1, and 0 of 0 gives
    // the minimum instead of an undefined quotient.
    const struct { double done, all, fill; } cases[] = {{0, 5, 0.000001}, {7, 5, 1}, {0, 0, 0.000001}, {0.25, 1, 0.25}};
    for (const auto& [done, all, fill] : cases) {
        bar->update(done, all);
        EXPECT_DOUBLE_EQ(settled(), fill) << done << " of " << all;
    }
    // Percentages are added to the present fill, so the order of the rows matters. From the 0.25
    // left by the table above, 10 gives 0.35, then -90 stops at the lower limit and 150 stops at
    // 1.
    for (const auto& [percent, fill] : {std::pair{10, 0.35}, {-90, 0.00001}, {150, 1}}) {
        bar->updatePercent(percent);
        EXPECT_DOUBLE_EQ(settled(), fill) << percent;
    }
    bar->update(1, 2);
    EXPECT_EQ(bar->pDisplayGroup->children().back()->position(), (Point{190, -1})) << "the stars";
    bar->reset();
    EXPECT_EQ(settled(), 0.0001);
    // Reset leaves 0.0001, and three raises of 0.1 bring the target to 0.3001. No frame runs
    // between them, so each raise must start from the target and not from the scale drawn so far.
    for (int i = 0; i < 3; ++i) bar->updatePercent(10);
    EXPECT_DOUBLE_EQ(bar->fill(), 0.3001) << "raises within one frame add up, and the target shows at once";
    EXPECT_DOUBLE_EQ(settled(), 0.3001);

    // This animation belongs to a group that has nothing to do with the bar, yet destroying the
    // bar is expected to end it as well.
    const Handle other = newGroup()->animate({.x = 9});
    destroyItem(bar);
    EXPECT_FALSE(other.isActive());
}

TEST_F(SceneItemsTest, AnElasticButtonCallsBackOnceAfterTheLastRelease) {
    buildLayer("<item type='elasticbutton' id='b' left='400' top='400'>dot.png</item>");
    const auto pressed = item<elasticbutton>("b");
    const Point spot = centreOf("b");
    int calls = 0;
    pressed->setCallback([&] { ++calls; });
    tap(spot);
    run(200ms);
    // The second press comes 200 ms after the first and is released away from the button, which
    // still counts. The callback is due between 250 and 350 ms after that release. The first tap's
    // own wait would have run out by the check for 0 calls, so the second release must have
    // started the wait again.
    drag(spot, {900, 600});
    run(250ms);
    EXPECT_EQ(calls, 0);
    run(100ms);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(timesPlayed("tap.mp3"), 2);

    run(1s);
    press(spot);
    // Disabling the button between press and release drops the callback, and a tap on the disabled
    // button does nothing either. The count stays at 1 even after two seconds.
    pressed->pEnabled = false;
    lift();
    tap(spot);
    run(2s);
    EXPECT_EQ(calls, 1);

    pressed->pEnabled = true;
    // The callback destroys the layer that holds the button, so the button must get through its
    // own removal while it is calling back. A wait of 1 ms makes the call fall due in the next
    // step.
    pressed->setCallback([&] { layer.reset(), ++calls; }, 1ms);
    tap(spot);
    step();
    EXPECT_EQ(calls, 2);
}

TEST_F(SceneItemsTest, AButtonWithoutAPictureShowsItsLabelAndObeysOnlyWhileEnabled) {
    // Without a picture the button takes its size from width and height. The raw string needs its
    // own delimiter because the actions attribute contains a bracket followed by a quote, which
    // would end a plain one.
    openPage(game("g") +
             R"x(<item type="button" id="b" left="400" top="400" width="200" height="80" actions="tap:(reset,[g])">
        <btnlabel><translation>Go</translation></btnlabel></item>)x");
    EXPECT_EQ(item<button>("b")->pMainObj->label(), "Go");
    tap(centreOf("b"));
    item<button>("b")->setEnabled(false);
    tap(centreOf("b"));
    EXPECT_THAT(takeJournal(), ElementsAre("reset g"));
}

TEST_F(SceneItemsTest, AnAnimationChainsWaitsAndLoops) {
    // "walk" has 4 frames at the item's 4 a second and lasts 1 s. "rest" has its own rate, 2
    // frames at 10 a second, and lasts 200 ms.
    openPage(R"(<item type="animation" id="a" framessecond="4">
        <spritesheets><spritesheet id="s" image="frames.png" sheetdata="frames"/></spritesheets><sequences>
        <sequence name="rest" start="1" framecount="2" loopcount="1" sheet="s" framessecond="10"/>
        <sequence name="walk" start="1" framecount="4" loopcount="1"/></sequences></item>)");
    const auto sprite = item<animation>("a")->pMainSprite;
    const auto playingAfter = [&](Millis time) { return run(time), sprite->isPlaying() ? sprite->sequence() : ""; };

    // After the 500 ms wait, walk runs from 500 to 1500 ms. The play command given at 600 ms does
    // not cut it short: rest follows from 1500 to 1700. The samples at 400, 600, 1400, 1600 and
    // 1800 ms fall on either side of these changes.
    act("(play,[a],[walk|500|rest])");
    EXPECT_EQ(playingAfter(400ms), "");
    EXPECT_EQ(playingAfter(200ms), "walk");
    act("(play,[a],[rest])");
    EXPECT_EQ(playingAfter(800ms), "walk");
    EXPECT_EQ(playingAfter(200ms), "rest");
    EXPECT_EQ(playingAfter(200ms), "");

    act("(playRandomLoop,[a],[rest|100|50])");
    // This loop takes over from the one before it. Its wait is between 2000 and 2100 ms, so
    // nothing plays at 1950 and walk is running at 2200.
    act("(playRandomLoop,[a],[walk|2000|2100])");
    EXPECT_EQ(playingAfter(1950ms), "");
    EXPECT_EQ(playingAfter(250ms), "walk");
    // Stopping ends the pass that is playing but not the loop. After another wait of 2000 to 2100
    // ms walk is back.
    act("(stop,[a])");
    EXPECT_EQ(playingAfter(0ms), "");
    EXPECT_EQ(playingAfter(2200ms), "walk");
}

TEST_F(SceneItemsTest, ASpeechButtonSpeaksAtOnceAndShowsWhileItDoes) {
    buildLayer(R"(<item type="speechbutton" id="s" left="400" top="400"><pausedicon>dot.png</pausedicon>
        <playingicon>dot.png</playingicon><speech>line.mp3</speech></item>)");
    const auto showsSpeaking = [&](Millis time) { return run(time), item<speechbutton>("s")->pActiveIcon->isVisible; };
    EXPECT_FALSE(item<speechbutton>("s")->pActiveIcon->isVisible) << "the first frame shows the resting icon";
    EXPECT_THAT(playedSounds, ElementsAre("books/common/speech/en/line.mp3"));
    EXPECT_TRUE(showsSpeaking(800ms));
    // The line lasts between 800 and 1600 ms. The tap comes while the first reading is still going
    // and must start it again, otherwise the icon would be back at rest 800 ms later.
    tap(centreOf("s"));
    EXPECT_TRUE(showsSpeaking(800ms));
    EXPECT_FALSE(showsSpeaking(800ms));
    EXPECT_EQ(timesPlayed("line.mp3"), 2);
}

TEST_F(SceneItemsTest, ASpeechButtonFallsBackOnTheCommonFolderAndRestsWhenCutOffAtOnce) {
    const auto speaker = [](const std::string& id, const std::string& speech) {
        return fmt::format(
            "<item type='speechbutton' id='{}'><pausedicon>dot.png</pausedicon>"
            "<playingicon>dot.png</playingicon>{}</item>",
            id, speech);
    };
    // The first speaker finds its line in its custom folder. The second does not and falls back on
    // the common one. Both speak as soon as they are built, so the second cuts the first off at
    // once, and the first must still end with its active icon hidden.
    buildLayer(speaker("first", "<speech custompath='books/fixture/speech/'>line.mp3</speech>") +
               speaker("second", "<speech custompath='books/other/'>line.mp3</speech>"));
    run(300ms);
    EXPECT_THAT(playedSounds, ElementsAre("books/fixture/speech/en/line.mp3", "books/common/speech/en/line.mp3"));
    EXPECT_FALSE(item<speechbutton>("first")->pActiveIcon->isVisible);
    EXPECT_TRUE(item<speechbutton>("second")->pActiveIcon->isVisible);
}

TEST_F(SceneItemsTest, AFoldableTextReadsWhenOpenAndFoldsWhenItHasRead) {
    gConfig->setLanguage("es");
    buildLayer(R"(<item type="foldabletext" id="f" left="900" top="400" anchorx="1"><foldedicon>dot.png</foldedicon>
        <unfoldedicon>dot.png</unfoldedicon><speech>line.mp3</speech>
        <paragraph><translation>a{linebreak}b</translation></paragraph></item>)");
    const auto text = item<foldabletext>("f");
    const auto tapIcon = [&] { tap(text->pIdleIcon->contentBounds().centre()); };
    EXPECT_EQ(text->pText->text(), "a\nb");
    EXPECT_EQ(text->pText->width(), 260);
    run(2s);

    // Two taps in quick succession must leave the text unfolded at full scale, not folded again.
    tapIcon();
    tapIcon();
    run(500ms);
    EXPECT_EQ(text->pFoldableGroup->xScale, 1);
    EXPECT_EQ(timesPlayed("books/fixture/speech/es/line.mp3"), 2);
    run(1500ms);
    EXPECT_FALSE(text->pFoldableGroup->isVisible);

    tapIcon();
    run(500ms);
    // Tapping the icon of an open text silences the voice at once, with no need to wait for the
    // folding.
    tapIcon();
    EXPECT_FALSE(audio().isActive(soundmanager::pVoiceOffChannel));
}

TEST_F(SceneItemsTest, ATextFieldTidiesWhatIsTyped) {
    // Blanks alone bring back the default text, while a trailing blank after letters is kept. The
    // limit of 3 counts UTF-8 bytes: each Cyrillic letter takes 2, so one fits and a second would
    // make 4. The cut never splits a letter.
    const struct {
        std::string attributes, typed, kept;
    } cases[] = {
        {"", "a b ", "a b "},
        {"", "  ", "Name"},
        {"maxchars='3'", "abcd", "abc"},
        {"maxchars='3'", "ЯЮ", "Я"},
        {"numeric='1'", "1.5x", "1.5"},
    };
    for (const auto& [attributes, typed, kept] : cases) {
        buildLayer("<item type='textfielditem' id='t' left='400' top='400' " + attributes +
                   "><default><translation>Name</translation></default></item>");
        const auto field = item<textfielditem>("t");
        tap(centreOf("t"));
        type(typed);
        pressKey(Key::enter);
        EXPECT_EQ(field->getText(), kept);
        EXPECT_FALSE(field->pTextField->isVisible);
    }
    // The field of the last row is still in the layer, so these lines go on with its "1.5".
    // Selecting it again must keep that text and not bring back the default.
    EXPECT_EQ(item<textfielditem>("t")->getNumber(), 1.5);
    EXPECT_FALSE(item<textfielditem>("t")->pSelected);
    tap(centreOf("t"));
    EXPECT_TRUE(item<textfielditem>("t")->pSelected);
    EXPECT_EQ(item<textfielditem>("t")->getText(), "1.5");

    // The same font size of 24 is halved on the narrower device and kept on the wider one.
    for (const auto& [inches, size] : {std::pair{4.7, 12}, {7.0, 24}}) {
        headless.device.widthInches = inches;
        headless.device.heightInches = 3;
        EXPECT_EQ(newItem<textfielditem>({}, xml("<item fontsize='24'/>"))->pText->options().fontSize, size);
    }
}

}  // namespace
}  // namespace frostfin

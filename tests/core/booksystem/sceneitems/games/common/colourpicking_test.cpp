/*
 * Tests the colour palette and the slider together inside a small game made for the purpose. Both
 * are handed the game and act only while its input is open; what they report through their
 * callbacks is collected in lists that the tests compare. Touches are simulated at points worked
 * out from where the buttons and the knob really are on screen.
 */
#include "core/apptest.h"
#include "core/booksystem/itembuilder.h"
#include "core/booksystem/sceneitems/games/common/palette.h"
#include "core/booksystem/sceneitems/games/common/slider.h"
#include "core/booksystem/sceneitems/games/gameabstract.h"
#include "engine/display/screen.h"
#include "engine/display/shapes.h"

namespace frostfin {
namespace {

using testing::ElementsAre;

const Color kRed{1, 0, 0}, kGreen{0, 1, 0}, kBlue{0, 0, 1};

/// A paint box: three colours and a brightness knob with five stops.
struct paintbox : gameabstract {
    using gameabstract::closeInput, gameabstract::openInput;

    Ref<Group> build(const ItemSource& source) override {
        // Comes before the palette and the knob, which are built with pGameGroup and pItemXML.
        beforeBuild(source);
        palette.emplace(
            *this, pGameGroup,
            std::vector<std::pair<Color, Point>>{{kRed, {200, 200}}, {kGreen, {400, 200}}, {kBlue, {600, 200}}},
            Palette::Rings{pItemXML.required("ring"), pItemXML.required("selectedring")},
            [this](const Palette::Button& button) { chosen.push_back(button.pId); });
        knob = newRect(pGameGroup, Rect::around({}, {80, 80}));
        knob->y = 600;
        // Five stops over a track from 300 to 1000 lie 175 apart and stand for the values 0, 0.25,
        // 0.5, 0.75 and 1.
        slider.emplace(*this, knob,
                       Slider::Rules{.left = 300,
                                     .right = 1000,
                                     .stops = 5,
                                     .onMove = [this](double value) { lastMove = value; },
                                     .onRelease = [this](double value) { released.push_back(value); }});
        return pDisplayGroup;
    }
    void nextIteration() override { beforeNextIteration(); }

    std::optional<Palette> palette;
    Ref<Shape> knob;
    std::optional<Slider> slider;
    std::vector<int> chosen;
    // Lies outside the slider's range of 0 to 1, so a move that was never reported cannot pass for
    // a real value.
    double lastMove = -1;
    std::vector<double> released;
};

class ColourPicking : public BareAppTest {
protected:
    ColourPicking() {
        // The pictures are written before the app starts and the item that names them is built.
        writePicture("ring.png", 96, 96);
        writePicture("selectedring.png", 104, 104);
        start();
        game = newItem<paintbox>(stage(), xmlparser::ParseXmlText(R"(
            <item><ring width="96" height="96">ring.png</ring>
                  <selectedring width="104" height="104">selectedring.png</selectedring></item>)")
                                              .required("item"));
        game->pDisplayGroup->setPosition(screen().centre());
        game->startGame();
    }
    // Ids count from 1 and the list of buttons from 0.
    void press(int id) {
        tap(game->palette->buttons().at(id - 1).group->contentBounds().centre());
        run(100ms);
    }
    Point knobAt() const { return game->knob->contentBounds().centre(); }
    // The x is given in the game group's coordinates, the same ones as the slider's left and
    // right; 600 is the height of the knob.
    Point trackAt(double x) const { return game->pGameGroup->localToContent({x, 600}); }

    Ref<paintbox> game;
};

TEST_F(ColourPicking, APressSelectsItsColourOnlyWhileInputIsOpenAndOnlyOnce) {
    EXPECT_EQ(game->palette->selected().color, kRed);
    press(2);
    press(2);
    EXPECT_EQ(game->palette->selected().color, kGreen);
    const auto& buttons = game->palette->buttons();
    // Each button has two rings, of which just one shows at a time.
    EXPECT_TRUE(buttons[1].selectedRing->isVisible && !buttons[1].ring->isVisible);
    EXPECT_TRUE(buttons[0].ring->isVisible && !buttons[0].selectedRing->isVisible);

    game->closeInput();
    press(3);
    EXPECT_EQ(game->palette->selected().color, kGreen);
    // Starting again also opens input, which is why the press on the third colour works this time.
    game->startGame();
    EXPECT_EQ(game->palette->selected().color, kGreen) << "the choice carries over";
    press(3);
    // The 1 is the colour selected at the start, reported without a press. The second press on 2,
    // the press while input was closed and the restart add nothing.
    EXPECT_THAT(game->chosen, ElementsAre(1, 2, 3));
}

TEST_F(ColourPicking, TheKnobFollowsTheFingerWithinItsTrackAndSettlesOnAStop) {
    // 1400 is beyond the right end at 1000, so the value is held at 1.
    drag(knobAt(), trackAt(1400));
    EXPECT_DOUBLE_EQ(game->lastMove, 1);
    EXPECT_DOUBLE_EQ(game->slider->value(), 1);

    // Let go at 720, the knob stands at 0.6, which is 0.1 from the stop at 0.5 and 0.15 from the
    // one at 0.75. Stops count from 0, so 0.5 is stop 2.
    drag(knobAt(), trackAt(300 + 0.6 * 700));
    run(300ms);
    EXPECT_DOUBLE_EQ(game->slider->value(), 0.5);
    EXPECT_EQ(game->slider->stop(), 2);
    // The release reports the value of the stop, not the 0.6 at which the finger left.
    EXPECT_THAT(game->released, ElementsAre(1, 0.5));
}

TEST_F(ColourPicking, AKnobHeldWhenInputClosesIsLetGoButNoneIsLiftedWhileItIsClosed) {
    Hand::press(knobAt());
    slideTo(trackAt(500));
    // Closing input is itself the release, so the slide and the lift that follow must not report a
    // second one.
    game->closeInput();
    slideTo(trackAt(700));
    lift();
    EXPECT_EQ(game->released.size(), 1u);
    run(300ms);

    // Read after the 300 ms in which the knob settles; otherwise its own movement could look like
    // an effect of the drag.
    const double before = game->slider->value();
    drag(knobAt(), trackAt(1000));
    EXPECT_DOUBLE_EQ(game->slider->value(), before);
    EXPECT_EQ(game->released.size(), 1u);
}

}  // namespace
}  // namespace frostfin

#include "core/booksystem/sceneitems/games/paintandcolor/setcolorwithslider.h"

#include "core/booksystem/sceneitems/elasticbutton.h"
#include "core/gametest.h"

namespace frostfin::paintandcolor {
namespace {

class ColourSlider : public GameTest {
protected:
    setcolorwithslider& openGame() {
        open("southam/setcolorwithslider");
        child.waitForTurn();
        return child.game<setcolorwithslider>();
    }
    Point knobAt(const setcolorwithslider& game, double along) {
        const XmlNode slider = game.pItemXML.required("slider");
        const double left = slider.requiredNumber("leftlimit"), right = slider.requiredNumber("rightlimit");
        return game.pSlider->parent()->localToContent({left + along * (right - left), game.pSlider->y});
    }
    /// Presses the check button and tells whether the bird passed.
    bool passes(setcolorwithslider& game) {
        const int round = game.pIteration;
        child.tap(game.pCheckButton->pDisplayGroup);
        child.waitFor([&] { return !game.isInputOpen(); }, "the verdict");
        child.waitFor([&] { return game.isInputOpen(); }, "the next try");
        return game.pIteration > round;
    }
};

// The knob's place sets the brightness, from the darkest at the left end; only near the reference's does it pass.
TEST_F(ColourSlider, PassesOnlyNearTheReferencesBrightness) {
    setcolorwithslider& game = openGame();
    EXPECT_EQ(game.pIntensity, -1);
    EXPECT_EQ(game.pObjectToTint->filter.intensity, -1);
    const struct {
        double factor, along;
        bool passes;
    } cases[] = {{1.5, 0, false},  {1, 0.88, false}, {1, 0.95, true},
                 {2, 0.44, false}, {2, 0.5, true},   {2, 0.56, false}};
    for (const auto& [factor, along, pass] : cases) {
        game.pRandomDistance = factor;
        child.drag(Child::centreOf(game.pSlider), knobAt(game, along));
        EXPECT_NEAR(game.pIntensity, along * factor - 1, 1e-9);
        EXPECT_EQ(game.pObjectToTint->filter.intensity, game.pIntensity);
        EXPECT_EQ(passes(game), pass) << factor << " " << along;
        EXPECT_NEAR(game.pIntensity, pass ? -1 : along * factor - 1, 1e-9)
            << "a new round starts dark; a wrong one stays";
    }
}

// A knob still held when the verdict closes input is let go with the finger, and answers again afterwards.
TEST_F(ColourSlider, AKnobHeldThroughTheVerdictIsLetGo) {
    setcolorwithslider& game = openGame();
    child.tap(game.pCheckButton->pDisplayGroup);
    child.press(Child::centreOf(game.pSlider));
    child.waitFor([&] { return !game.isInputOpen(); }, "the verdict");
    child.lift();
    child.waitFor([&] { return game.isInputOpen(); }, "the next try");
    child.drag(Child::centreOf(game.pSlider), knobAt(game, 0.5));
    EXPECT_NEAR(game.pKnob->value(), 0.5, 0.01);
}

}  // namespace
}  // namespace frostfin::paintandcolor

#include "core/booksystem/sceneitems/games/paintandcolor/spirograph.h"

#include "core/gametest.h"
#include "support/likeness.h"

namespace frostfin::paintandcolor {
namespace {

class Spirograph : public GameTest {
protected:
    spirograph& openGame() {
        open("asia/colors_paintandcolorfree_spirograph");
        child.waitForTurn();
        return child.game<spirograph>();
    }
    static Point centreOf(const spirograph& game) { return game.pGameGroup->localToContent(game.pSpirograph.pCenter); }
    static Point wheelOf(const spirograph& game) {
        return game.pGameGroup->localToContent(game.pSpirograph.pInnerCircle.group->position());
    }
    static Point penOf(const spirograph& game) { return game.pSpirograph.pInnerCircle.pHole->localToContent({}); }
    /// Presses on the wheel and takes it round the ring by so many degrees (clockwise when positive), a step a frame.
    void roll(const spirograph& game, double degrees, double step = 3) {
        const Point centre = centreOf(game), start = wheelOf(game);
        const double from = angleBetween(centre, start), radius = distance(centre, start);
        child.press(start);
        const int steps = static_cast<int>(std::round(std::abs(degrees / step)));
        for (int i = 1; i <= steps; ++i) child.moveTo(centre + polar(radius, from + i * std::copysign(step, degrees)));
        child.lift();
    }
    void choose(spirograph& game, const std::string& tool, std::size_t option) {
        const auto found = std::ranges::find(game.pMenu->pTools, tool, &ToolsMenu::Tool::pId);
        child.tap(found->icon);
        child.run(1500ms);
        child.tap(game.pMenu->pSubmenus.at(tool).options.at(option).object);
        child.run(500ms);
    }
};

// A wheel of 100 across, its pen a quarter of that from its middle, in a ring of 300.
TEST_F(Spirograph, RollsAsAWheelInsideTheRing) {
    spirograph& game = openGame();
    game.changeInnerCircle("100,0.25");
    const auto& ring = game.pSpirograph;
    EXPECT_EQ(ring.pOuterRingRadius, 300);
    EXPECT_EQ(ring.pInnerCircleRadius, 50);
    EXPECT_EQ(ring.pInnerCirclePathRadius, 250);
    roll(game, 90);
    EXPECT_NEAR(distance(wheelOf(game), centreOf(game) + Point{0, 250}), 0, 0.01);
    EXPECT_NEAR(ring.pInnerCircle.group->rotation, -450, 1e-6) << "it turns against its travel";
    EXPECT_NEAR(distance(penOf(game), wheelOf(game)), 25, 0.01);
}

TEST_F(Spirograph, CountsNoTurnForAJumpOrForTheStepPastTheRight) {
    spirograph& game = openGame();
    game.changeInnerCircle("100,0.25");
    const auto& wheel = game.pSpirograph.pInnerCircle;
    roll(game, -9);  // the first step crosses the right of the ring, from 0 to 357
    EXPECT_NEAR(wheel.group->rotation, 5 * 6, 1e-6);

    // A finger that jumps a quarter round takes the wheel there unturned.
    const Point centre = centreOf(game);
    child.press(wheelOf(game));
    child.moveTo(centre + polar(250, angleBetween(centre, wheelOf(game)) + 90));
    child.lift();
    EXPECT_NEAR(wheel.group->rotation, 30, 1e-6);
    EXPECT_NEAR(angleBetween(centre, wheelOf(game)), 81, 0.01);
}

// After an erase, the next drag draws one line again, not a line for each point of the pen.
TEST_F(Spirograph, DrawsOneLineADragAfterAnErase) {
    spirograph& game = openGame();
    roll(game, 60);
    roll(game, 30);
    EXPECT_EQ(game.pLines.size(), 1u) << "a new drag goes on with the same line";
    choose(game, "spirograph", 1);
    roll(game, 30);
    EXPECT_EQ(game.pLines.size(), 2u) << "a new wheel starts a line";
    choose(game, "paper", 2);
    roll(game, 30);
    EXPECT_EQ(game.pLines.size(), 2u) << "the paper starts none";
    choose(game, "color", 3);
    roll(game, 30);
    ASSERT_EQ(game.pLines.size(), 3u) << "a new pen colour starts a line";

    const auto bin = std::ranges::find(game.pMenu->pTools, "reset", &ToolsMenu::Tool::pId);
    child.tap(bin->icon);
    child.run(500ms);
    EXPECT_TRUE(game.pLines.empty());
    roll(game, 45);
    EXPECT_EQ(game.pLines.size(), 1u);
}

TEST_F(Spirograph, FlattensALongDrawingWithoutChangingItsLook) {
    spirograph& game = openGame();
    roll(game, 3 * (spirograph::kMostLivePoints - 20));
    ASSERT_FALSE(game.pLines.empty());
    const Rect round = game.pOuterRingImage->contentBounds();
    EXPECT_LT(shareChangedBy(round, [&] { game.flatten(); }), 0.005);
    roll(game, 3 * spirograph::kMostLivePoints);
    EXPECT_EQ(game.pLines.size(), 1u) << "the line under way goes on after a flattening";
}

}  // namespace
}  // namespace frostfin::paintandcolor

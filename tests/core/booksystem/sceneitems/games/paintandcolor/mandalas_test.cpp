#include "core/booksystem/sceneitems/games/paintandcolor/mandalas.h"

#include "core/gametest.h"
#include "core/libs/scenechange.h"
#include "core/usersmanagement/progressmanager.h"
#include "core/usersmanagement/usersmanager.h"
#include "support/likeness.h"

namespace frostfin::paintandcolor {
namespace {

class Mandala : public GameTest {
protected:
    mandalas& openGame() {
        open("africa/colors_paintandcolorfree_mandalas");
        child.waitForTurn();
        return child.game<mandalas>();
    }
    static Point centreOf(const mandalas& game) { return game.pSections.front().group->localToContent({}); }
    /// The starting point of the line that the section drew last, on the screen.
    static Point lastStart(const mandalas& game, int section) {
        const auto& sector = game.pSections.at(section - 1);
        return sector.group->localToContent(sector.pLine->position());
    }
};

TEST_F(Mandala, DrawsEveryStrokeInAllTwelveSectorsTurnedAboutTheCentre) {
    mandalas& game = openGame();
    const Point centre = centreOf(game);
    child.tap(centre + Point{100, -120});
    EXPECT_TRUE(game.pLines.empty()) << "a tap draws nothing";

    const Point from = centre + Point{30, -200}, to = centre + Point{40, -240};
    child.press(from);
    child.slideTo(to);
    child.lift();
    ASSERT_EQ(game.pLines.size(), 12u);
    int touched = 0;
    for (const auto& section : game.pSections)
        if (section.paper->contentBounds().contains(from) &&
            section.group->mask->shows(section.group->contentToLocal(from)))
            touched = section.pId;
    ASSERT_GT(touched, 0);
    for (const auto& section : game.pSections) {
        const double turn = (section.pId - touched) * 30.0;
        const Point expected = rotated(from, turn, centre);
        EXPECT_NEAR(distance(lastStart(game, section.pId), expected), 0, 0.5) << section.pId;
    }
}

// A finger that comes down on the sand and slides in starts where it enters, not at the last stroke's end.
TEST_F(Mandala, StartsAStrokeFromOutsideWhereItEnters) {
    mandalas& game = openGame();
    const Point centre = centreOf(game);
    child.press(centre + Point{-60, -250});
    child.slideTo(centre + Point{-20, -150});
    child.lift();
    const std::size_t first = game.pLines.size();

    const double radius = game.pPlaceHolder->contentBounds().width() / 2;
    child.press(centre + Point{radius + 60, 20});
    child.slideTo(centre + Point{radius - 120, 20}, 600ms);
    child.lift();
    ASSERT_GT(game.pLines.size(), first);
    // Of the twelve new lines, the one in the sector under the finger begins at the rim, where it came in.
    const Point rim = centre + Point{radius - 20, 20};
    double nearest = 1e9;
    for (std::size_t i = first; i < game.pLines.size(); ++i)
        nearest =
            std::min(nearest, distance(game.pLines[i]->parent()->localToContent(game.pLines[i]->position()), rim));
    EXPECT_LT(nearest, 30);
}

TEST_F(Mandala, EraseKeepsPaperPenAndPencil) {
    mandalas& game = openGame();
    game.pBrushSize = 20;
    game.pSelectedColor = "#38b0ec";
    const Color paper = game.pSections.front().paper->fill;
    const Point centre = centreOf(game);
    child.drag(centre + Point{0, -100}, centre + Point{30, -200});
    ASSERT_FALSE(game.pLines.empty());
    game.reset();
    EXPECT_TRUE(game.pLines.empty());
    EXPECT_EQ(game.pBrushSize, 20);
    EXPECT_EQ(game.pSelectedColor, "#38b0ec");
    EXPECT_EQ(game.pSections.front().paper->fill, paper);
    child.drag(centre + Point{0, -100}, centre + Point{30, -200});
    EXPECT_EQ(game.pLines.size(), 12u);
    EXPECT_EQ(game.pLines.front()->strokeWidth, 20);
}

// However long the child draws, the lines under way stay few: the rest is one picture, which shows the same.
TEST_F(Mandala, FlattensALongDrawingWithoutChangingItsLook) {
    mandalas& game = openGame();
    const Point centre = centreOf(game);
    child.press(centre + Point{-100, -150});
    for (int i = 1; i < mandalas::kMostLiveSegments / 2; ++i)
        child.moveTo(centre + Point{-100 + 3.0 * i, -150 - 40 * std::sin(i / 6.0)});
    child.lift();
    child.drag(centre + Point{0, -280}, centre + Point{30, -60}, 1s);
    const Rect round = game.pPlaceHolder->contentBounds();
    // Only the soft edges of the lines may come out a little otherwise.
    EXPECT_LT(shareChangedBy(round, [&] { game.flatten(); }), 0.01);
    EXPECT_TRUE(game.pLines.empty());

    // A drawing that goes on for long keeps at most a sector's worth of live segments.
    child.press(centre + Point{-100, -150});
    for (int i = 0; i < 3 * mandalas::kMostLiveSegments; ++i)
        child.moveTo(centre + Point{-100 + 3.0 * (i % 60), -150 - 30 * std::sin(i / 5.0)});
    child.lift();
    EXPECT_LE(game.pLines.size(), static_cast<std::size_t>(12 * mandalas::kMostLiveSegments));
    EXPECT_TRUE(game.pSections.back().ink);
}

// The star comes once for a player and book, by time alone, and records the game as done.
TEST_F(Mandala, GivesItsStarOnceAfterItsTime) {
    mandalas& game = openGame();
    child.run(mandalas::kRewardDelay - 2s);
    EXPECT_FALSE(game.pReward->isGiven());
    child.run(3s);
    ASSERT_TRUE(game.pReward->isGiven());
    const int player = gUsersManager->getCurrentUserId();
    EXPECT_TRUE(gProgressManager->isGameCompleted(player, "africa", mandalas::kProgressName));

    gotoSceneWithHistory("scenes.mainmenu", withFade());
    child.waitForScene("scenes.mainmenu");
    mandalas& again = openGame();
    child.run(mandalas::kRewardDelay + 2s);
    EXPECT_FALSE(again.pReward->isGiven());
}

}  // namespace
}  // namespace frostfin::paintandcolor

#include "core/booksystem/sceneitems/games/language/chooseimageasaninja.h"

#include "core/gametest.h"

namespace frostfin::language {
namespace {

TEST(ChooseObjectCut, FollowsTheSlashWhicheverWayItIsDrawn) {
    EXPECT_EQ(cutAngle({}), 45);
    EXPECT_EQ(cutAngle({{10, 10}}), 45);  // a slash that starts on the thing is a tap
    for (const auto& [from, to] : std::vector<std::pair<Point, Point>>{
             {{0, 0}, {100, 100}}, {{0, 100}, {100, 0}}, {{50, 0}, {50, 100}}, {{0, 0}, {30, 100}}}) {
        // Drawn upwards or downwards; the recorded points run from the newest to the oldest.
        const double forth = cutAngle({to, from}), back = cutAngle({from, to});
        EXPECT_NEAR(std::remainder(forth - back, 360), 0, 1e-9) << from.x << "," << from.y;
    }
}

class ChooseObjectTest : public GameTest {
protected:
    chooseimageasaninja& game() { return child.game<chooseimageasaninja>(); }
};

// Once a wrong thing is cut the round waits for its verdict: the same finger, slid on over the named thing and lifted
// there, cuts nothing more.
TEST_F(ChooseObjectTest, AFingerSlidOnAfterAWrongCutCutsNothingMore) {
    open("northam/chooseobject");
    child.run(1500ms);
    child.tap(game().pPlayButton);
    child.waitForTurn();
    std::vector<std::string> events;
    for (const char* name : {"gameIterationOK", "gameKO"})
        game().pDisplayGroup->addEventListener(name, [&](const Event& event) { events.push_back(event.name); });
    child.run(2800ms);  // the three things hang near the top of their flight

    const Ref<Image> named = game().pObjects.at(0).picture, other = game().pObjects.at(1).picture;
    const Point start = Child::centreOf(other) + Point{0, 170};
    child.trace({start, Child::centreOf(other), Child::centreOf(named)}, 100ms);
    child.run(2500ms);

    EXPECT_THAT(events, testing::ElementsAre("gameKO"));
    EXPECT_EQ(game().pIteration, 1);
}

}  // namespace
}  // namespace frostfin::language

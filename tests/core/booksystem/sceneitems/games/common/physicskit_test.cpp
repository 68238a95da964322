/*
 * Drives the physics helpers of the games with real touches and a simulated tilt: walls, a body
 * held by the finger, a pull that throws, gravity that follows the device, and a menu that hands
 * out blocks. The fixture starts the app, builds and starts a bare game, then sets gravity to zero
 * and starts the world, so that a body moves only by what a test does to it. Positions are in the
 * game group's coordinates, while touches are in those of the content, so points pass through
 * inContent or centreOf on their way to the finger.
 */
#include "core/booksystem/sceneitems/games/common/physicskit.h"

#include "core/apptest.h"
#include "core/booksystem/itembuilder.h"
#include "core/booksystem/sceneitems/games/gameabstract.h"
#include "drive/child.h"
#include "engine/display/screen.h"
#include "engine/display/shapes.h"

namespace frostfin {
namespace {

/// A table to play on: the world with no gravity, and its pieces laid out by each test.
struct table : gameabstract {
    using gameabstract::closeInput;

    Ref<Group> build(const ItemSource& source) override { return beforeBuild(source); }
    void nextIteration() override { beforeNextIteration(); }

    std::pair<Ref<DisplayObject>, Ref<Body>> ball(Point at, double radius = 40) {
        // The disc is drawn about its own origin and then moved, so its position is its centre,
        // where the circle of the body belongs too.
        const Ref<Shape> disc = newCircle(pGameGroup, {}, radius);
        disc->setPosition(at);
        return {disc, physics().addBody(disc, {.shape = CircleShape{radius}, .density = 1, .bounce = 1})};
    }
};

class PhysicsKit : public AppTest {
protected:
    PhysicsKit() {
        start();
        game = newItem<table>(stage(), xmlparser::ParseXmlText("<item/>").required("item"));
        game->pDisplayGroup->setPosition(screen().centre());
        game->startGame();
        physics().setGravity({0, 0});
        physics().start();
    }
    Point inContent(Point local) const { return game->pGameGroup->localToContent(local); }

    Ref<table> game;
};

TEST_F(PhysicsKit, WallsThatMeetRoundTheVisibleScreenKeepAFastBallOnIt) {
    const Rect seen = visibleArea(game->pGameGroup);
    newWallsAround(game->pGameGroup, seen);
    for (const Point velocity : {Point{1800, 0}, {0, -1800}, {1500, 1500}, {-1700, 600}}) {
        const auto [disc, body] = game->ball(seen.centre());
        body->setVelocity(velocity);
        for (int second = 0; second < 8; ++second) {
            run(1s);
            // Tests the centre of the disc only, once a second, so the ball's edge may overlap a
            // wall.
            ASSERT_TRUE(seen.contains(disc->position())) << velocity.x << ", " << velocity.y;
        }
        // Without this the next ball would start in the company of the last one and could be
        // knocked off its course.
        disc->removeSelf();
    }
}

TEST_F(PhysicsKit, AHeldBodyFollowsTheFingerIsFlungAndIsAlwaysLetGo) {
    const auto [disc, body] = game->ball({300, 480});
    int letGo = 0;
    HeldBody held(*game, disc, body, {.lockRotation = true, .onLetGo = [&] { ++letGo; }});
    Hand::press(inContent({300, 480}));
    slideTo(inContent({700, 480}), 500ms);
    // Gives the body time to catch up with the finger, which it follows rather than jumps to.
    run(300ms);
    EXPECT_NEAR(disc->x, 700, 40);
    // A flick of 200 units in 100 ms moves the finger at about 2000 a second; the test asks only
    // that more than 300 of it is left.
    slideTo(inContent({900, 480}), 100ms);
    lift();
    EXPECT_GT(body->velocity().x, 300) << "it keeps the speed of the flick";

    body->setVelocity({});
    Hand::press(Child::centreOf(disc));
    // Input closes while the finger is still down. The hold must end all the same, and be reported
    // once: one call for the flick and one for this make two.
    game->closeInput();
    lift();
    EXPECT_EQ(letGo, 2);
    EXPECT_FALSE(held.isHeld());
    const Point resting = disc->position();
    drag(Child::centreOf(disc), inContent({100, 100}));
    run(500ms);
    EXPECT_NEAR((disc->position() - resting).length(), 0, 1) << "no finger lifts it while input is closed";
}

TEST_F(PhysicsKit, APullThrowsAwayFromItAndItsDotsLeadTheWay) {
    const auto [disc, body] = game->ball({600, 480});
    std::vector<Point> throws;
    int aims = 0;
    PullThrow sling(*game, disc,
                    {.onAim = [&](Point) { ++aims; }, .onThrow = [&](Point pull) { throws.push_back(pull); }});
    drag(Child::centreOf(disc), Child::centreOf(disc) + Point{-100, 60});
    ASSERT_EQ(throws.size(), 1u);
    // The pull is handed over as the way from press to release, not turned round; the dots below
    // are what point the opposite way.
    EXPECT_NEAR(throws[0].x, -100, 1);
    EXPECT_NEAR(throws[0].y, 60, 1);
    EXPECT_GT(aims, 0);

    // A pull of 71 to the left puts dots on the right, the first 85 from the origin and the others
    // 35 apart: 85, 120 and 155.
    const std::vector<Point> dots = aimDots({0, 0}, {-71, 0}, 85, 35);
    ASSERT_EQ(dots.size(), 3u);
    EXPECT_EQ(dots.front(), (Point{85, 0}));
    EXPECT_EQ(dots.back(), (Point{155, 0}));
    // A pull this short gives no dots at all, not even the first.
    EXPECT_TRUE(aimDots({0, 0}, {0.5, 0}, 85, 35).empty());

    // The basket games' dots start at the first colour and reach the last by the sixth, then stay there.
    const Color red{1, 0, 0, 1}, blue{0, 0, 1, 1};
    const auto shaded = BasketThrow::dots({0, 0}, {0, 300}, red, blue);
    ASSERT_EQ(shaded.size(), 9u);
    EXPECT_EQ(shaded.front(), std::pair(Point{0, -85}, red));
    EXPECT_EQ(shaded[5].second, blue);
    EXPECT_EQ(shaded.back().second, blue);
}

TEST_F(PhysicsKit, TheWorldFallsTheWayTheDeviceLeans) {
    followTilt(*game);
    const auto [disc, body] = game->ball({600, 480});
    // The second value moves the ball along x, and a positive one sends it to the left; y hardly
    // changes.
    tilt(0, 0.5);  // leaning to the left of the screen
    run(1s);
    EXPECT_LT(disc->x, 590);
    EXPECT_NEAR(disc->y, 480, 2);
}

TEST_F(PhysicsKit, AMenuGivesABlockUnderTheFingerThatFallsWhenLetGo) {
    physics().setGravity({0, 20});
    newWallsAround(game->pGameGroup, Rect::at({}, {1332, 900}));
    const Ref<Shape> picture = newRect(game->pGameGroup, Rect::around({150, 300}, {100, 100}));
    const auto block = [this](Point at) {
        const Ref<Shape> box = newRect(game->pGameGroup, Rect::around({}, {100, 100}));
        box->setPosition(at);
        return std::pair<Ref<DisplayObject>, Ref<Body>>{box, physics().addBody(box, {.density = 10, .bounce = 0})};
    };
    BlockMenu menu(*game, game->pGameGroup, {{picture, block}});
    drag(inContent({150, 300}), inContent({600, 300}), 600ms);
    ASSERT_EQ(menu.blocks().size(), 1u);
    // Holding a reference keeps the object at hand after the menu has cleared it, for the last
    // check.
    const Ref<DisplayObject> made = menu.blocks()[0]->object();
    EXPECT_NEAR(made->x, 600, 60);
    run(4s);
    // The floor is at y 900 and the block is 100 high, so its centre comes to rest at 850.
    EXPECT_NEAR(made->y, 850, 5) << "it rests on the floor";

    game->closeInput();
    drag(inContent({150, 300}), inContent({600, 300}));
    EXPECT_EQ(menu.blocks().size(), 1u);
    menu.clear();
    EXPECT_TRUE(made->isRemoved());
}

}  // namespace
}  // namespace frostfin

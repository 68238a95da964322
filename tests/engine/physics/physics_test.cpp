/*
 * Runs the physics world against shapes on the stage and checks both sides: where the shapes are
 * drawn and what their bodies report. ball() and box() put a shape with its body into one group,
 * so a test can end them together by discarding that group. The numbers expected rest on 30 units
 * to the metre and 30 frames to the second, with the world advanced once a frame.
 */
#include "engine/physics/physics.h"

#include "engine/base/random.h"
#include "engine/display/shapes.h"
#include "engine/enginetest.h"

namespace frostfin {
namespace {

class PhysicsTest : public EngineTest {
protected:
    struct Thing {
        Ref<Shape> shape;
        Ref<Body> body;
    };

    PhysicsTest() { physics().start(); }

    Thing ball(Point centre, double radius, BodyOptions options = {}) {
        options.shape = CircleShape{radius};
        const auto shape = newCircle(world, centre, radius);
        return {shape, physics().addBody(shape, options)};
    }
    // Options passed in replace the whole default, so {.density = 0} also gives a body that moves,
    // not a fixed one.
    Thing box(const Rect& rect, BodyOptions options = {.type = BodyType::fixed}) {
        const auto shape = newRect(world, rect);
        return {shape, physics().addBody(shape, options)};
    }

    Ref<Group> world = newGroup();
};

TEST_F(PhysicsTest, KeepsItsUnitsInTheParentsCoordinatesAndPauses) {
    world->setPosition({500, 500});
    world->setScale(0.5);
    const auto crate = box({0, 0, 60, 30}, {.density = 0});
    // In the group's own units 60 by 30 are 2 by 1 metres; a mass of 0.02 shows that zero density
    // counts as 0.01.
    EXPECT_NEAR(crate.body->mass(), 0.02, 1e-6);
    step(30);
    EXPECT_NEAR(crate.body->velocity().y, 9.8 * 30, 0.1);
    // Speed is raised before the move in each of 30 frames: 294 / 900 * (1 + 2 + ... + 30) =
    // 151.9, against 147 for a smooth fall. The 15 is the crate's centre.
    EXPECT_NEAR(crate.shape->y, 15 + 152, 1);

    physics().pause();
    crate.shape->y = 0;
    step(5);
    EXPECT_EQ(crate.shape->y, 0);

    physics().setGravity({});
    physics().start();
    crate.body->setVelocity({});
    // On a mass of 0.02 the impulse gives 1 metre a second. The force below acts for one frame,
    // 0.6 / 30 = 0.02, and gives as much again: 60 units in a second.
    crate.body->applyImpulse({0.02, 0});
    crate.body->applyForce({0.6, 0});
    step(30);
    EXPECT_NEAR(crate.shape->x, 30 + 60, 0.1);
    EXPECT_NEAR(crate.shape->y, 0, 0.1);
}

TEST_F(PhysicsTest, ABodyLiesWhereItsAnchoredObjectIsSeen) {
    const auto floor = newRect(world, {0, 0, 400, 20});
    // The floor now reaches from 0 to 400; a body centred on its position would end at 200 and let
    // the marble fall past.
    floor->setAnchor(0, 0);
    floor->setPosition({0, 300});
    physics().addBody(floor, {.type = BodyType::fixed});
    const auto marble = ball({380, 200}, 10);
    run(3s);
    EXPECT_NEAR(marble.shape->y, 290, 1);
}

TEST_F(PhysicsTest, AFastPuckStaysBehindAThinWall) {
    physics().setGravity({});
    // The wall is so thin that a fast puck can be wholly past it after one frame, so testing for
    // overlap at frame ends alone could miss it.
    box({500, -500, 502, 500});
    const auto puck = ball({0, 0}, 8, {.bounce = 0.5});
    puck.body->applyForce({5000, 0});
    step(20);
    EXPECT_LT(puck.shape->x, 500);
    EXPECT_LT(puck.body->velocity().x, 0);
}

TEST_F(PhysicsTest, AMovedFixedBodyShovesASleeperAheadButAJumpDoesNot) {
    physics().setGravity({});
    const auto pusher = ball({0, 0}, 70, {.type = BodyType::fixed});
    const auto puck = ball({150, 0}, 40);
    run(1s);
    ASSERT_FALSE(puck.body->isAwake());

    // The radii add up to 110, so the puck must be pushed to about 330. The later jump to 900
    // passes right over the puck, yet must not sweep it along.
    pusher.shape->x = 220;
    step(2);
    EXPECT_GT(puck.shape->x, 220 + 105);

    const Point before = puck.shape->position();
    pusher.shape->x = 900;
    step();
    EXPECT_NEAR(puck.shape->x, before.x, 2);
}

TEST_F(PhysicsTest, ASleeperFallsWhenItsFloorMovesAway) {
    const auto floor = box({-50, 20, 50, 40});
    const auto marble = ball({0, 0}, 20);
    run(2s);
    ASSERT_FALSE(marble.body->isAwake());
    // A sleeping body is not moved by the world, so losing its support has to wake it.
    floor.shape->x = 1000;
    run(1s);
    EXPECT_GT(marble.shape->y, 100);
}

TEST_F(PhysicsTest, AConcaveOutlineHoldsABallAndReportsAsOneBody) {
    const OutlineShape cup{{{-100, -100}, {-80, -100}, {0, 80}, {80, -100}, {100, -100}, {100, 100}, {-100, 100}}};
    const auto body = physics().addBody(newGroup(world), {.type = BodyType::fixed, .shape = cup, .bounce = 0});
    int began = 0;
    body->onCollision([&](const Collision& collision) { began += collision.began; });
    const auto marble = ball({0, -200}, 20, {.bounce = 0});
    run(3s);
    // The ball touches both walls. Each runs 80 across over a length of 197, so the centre rests
    // 20 * 197 / 80 = 49 above the tip at 80.
    EXPECT_NEAR(marble.shape->y, 80 - 49, 2);
    EXPECT_EQ(began, 1);
}

TEST_F(PhysicsTest, ReportsGoToOwnListenersThenGlobalOnesWithTheImpulse) {
    physics().setGravity({});
    const auto gate = box({100, -50, 120, 50}, {.type = BodyType::fixed, .isSensor = true});
    const auto wall = box({300, -50, 320, 50}, {.type = BodyType::fixed, .bounce = 0});
    const auto puck = ball({0, 0}, 15, {.density = 1, .bounce = 0});
    std::vector<std::string> heard;
    double force = 0;
    gate.body->onCollision([&](const Collision& collision) {
        EXPECT_TRUE(collision.self == gate.shape && collision.other == puck.shape);
        heard.push_back(collision.began ? "in" : "out");
    });
    owner.listen(physics().collisions, [&](const Collision&) { heard.push_back("all"); });
    wall.body->onImpact([&](const Impact& impact) { force = std::max(force, impact.force); });
    puck.body->setVelocity({300, 0});
    run(2s);
    // Passing the sensor makes an entry and an exit. At the wall, with no bounce, the contact
    // begins and lasts, and of these two listeners the global one alone hears it.
    EXPECT_THAT(heard, testing::ElementsAre("in", "all", "out", "all", "all"));
    // 300 units a second are 10 metres a second, all of which the wall takes away.
    EXPECT_NEAR(force, puck.body->mass() * 10, 0.01);
}

TEST_F(PhysicsTest, AListenerMayEndAnythingAndNothingMoreIsHeardOfIt) {
    const std::vector<std::function<void(const Thing&)>> endings{
        [](const Thing& thing) { thing.shape->removeSelf(); },
        [](const Thing& thing) { thing.body->removeSelf(); },
        [](const Thing& thing) { thing.body->setActive(false); },
        [](const Thing& thing) { thing.shape->parent()->removeSelf(); },
    };
    owner.listen(physics().collisions, [](const Collision&) { ADD_FAILURE(); });
    owner.listen(physics().impacts, [](const Impact&) { ADD_FAILURE(); });
    for (const auto& end : endings) {
        discard(world);
        world = newGroup();
        box({-50, 10, 0, 40});
        // The two floors meet under the marble, so both contacts begin together, and the second
        // must go unheard once the listener has ended the marble.
        box({0, 10, 50, 40});
        const auto marble = ball({0, 0}, 20);
        const auto joint = marble.body->newTouchJoint({0, 0});
        int heard = 0;
        marble.body->onCollision([&, marble](const Collision&) { end(marble), ++heard; });
        step(5);
        joint->setTarget({5, 5});
        joint->removeSelf();
        marble.body->applyImpulse({1, 1});
        EXPECT_EQ(heard, 1);
    }
}

TEST_F(PhysicsTest, ATouchJointCarriesABodyUntilItIsRemovedAndOutlivesTheEngine) {
    const auto block = box({0, 0, 60, 60}, {.density = 10});
    block.shape->x = 100;
    // The block was moved by hand just before, and (100, 30) is its new centre: the body must have
    // followed.
    const auto joint = block.body->newTouchJoint({100, 30});
    joint->setTarget({400, -200});
    run(1s);
    EXPECT_LT(distance(block.shape->position(), {400, -200}), 2);
    joint->removeSelf();
    run(1s);
    EXPECT_GT(block.shape->y, -100);

    const auto second = block.body->newTouchJoint({});
    endEngine();
    second->setTarget({});
    EXPECT_FALSE(block.body->isActive());
}

TEST_F(PhysicsTest, NonsenseNeverStopsTheWorld) {
    const std::vector<double> odd{0, -1, 1e-9, 0.3, 40, -70, 300, 1e30, NAN, INFINITY};
    const auto any = [&] { return rng().pick(odd); };
    for (int round = 0; round < 300; ++round) {
        discard(world);
        world = newGroup();
        OutlineShape outline;
        for (int i = rng().between(0, 9); i > 0; --i) outline.points.push_back({any(), any()});
        physics().setGravity({any(), any()});
        const decltype(BodyOptions::shape) shapes[]{OwnBounds{}, CircleShape{any()},
                                                    BoxShape{{any(), any(), any(), any()}, any()}, outline};
        for (const auto& shape : shapes) {
            const auto group = newGroup(world);
            group->setPosition({any(), any()});
            const auto body = physics().addBody(group, {BodyType(rng().between(0, 2)), shape, any(), any(), any()});
            body->setVelocity({any(), any()});
            body->applyImpulse({any(), any()});
            body->applyTorque(any());
            body->setDamping(any(), any());
            body->newTouchJoint({any(), any()})->setTarget({any(), any()});
            group->rotation = any();
            step(2);
            // One sum tests both: a NaN or an infinity in either part makes it non-finite.
            ASSERT_TRUE(std::isfinite(body->velocity().length() + body->angularVelocity())) << round;
        }
    }
}

}  // namespace
}  // namespace frostfin

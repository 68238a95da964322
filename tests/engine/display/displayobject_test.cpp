/*
 * Checks the tree of display objects: how bounds and points pass through nested transforms, how
 * children are ordered and moved between parents, what removal stops, and which objects a point
 * hits. The tests build small trees on the stage and compare content coordinates or child order.
 * Where removal or lifetime is at stake they also step the engine, since a removed object may live
 * until the frame ends.
 */
#include "engine/picturetest.h"

namespace frostfin {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using DisplayTree = PictureTest;

TEST_F(DisplayTree, OnlyAGroupAnchoredOnItsChildrenFollowsTheirBounds) {
    const auto group = newGroup();
    group->setPosition({100, 100});
    const auto box = newRect(group, {0, 0, 40, 20});
    newGroup(group)->x = 500;
    // The empty group at x = 500 adds nothing to the bounds, before or after the group is anchored
    // on its children.
    EXPECT_EQ(box->contentBounds(), (Rect{100, 100, 140, 120}));

    group->anchorChildren = true;
    // The children span 40 by 20, so their middle (20, 10) now lies on the group's position and
    // the box starts at 100 - 20 = 80 and 100 - 10 = 90.
    EXPECT_EQ(box->contentBounds(), (Rect{80, 90, 120, 110}));
    newRect(group, {40, 0, 80, 20})->isVisible = false;
    // A hidden child still counts: the span is now 80 wide, its middle is at 40, and the box
    // starts at 100 - 40 = 60.
    EXPECT_EQ(box->contentBounds(), (Rect{60, 90, 100, 110}));

    group->pinnedBounds = Rect{0, 0, 10, 10};
    // Pinned bounds replace those of the children: their middle (5, 5) shifts the box to 95.
    EXPECT_EQ(box->contentBounds(), (Rect{95, 95, 135, 115}));
}

TEST_F(DisplayTree, ConvertsPointsBothWaysAtAnyScale) {
    const auto group = newGroup();
    group->setPosition({100, 50});
    group->rotation = 90;
    const auto box = newRect(group, Rect::around({10, 0}, {20, 20}));
    box->setAnchor(0, 0.5);
    for (const double scale : {2.0, -1.0, 1e-4}) {
        box->xScale = scale;
        const Point content = box->localToContent({5, 3});
        // Local points count from the middle of the box, so x = 5 is 10 + 5 = 15 from the anchor
        // on its left edge. In the group that is (10 + 15 * scale, 3), which the quarter turn
        // takes to (100 - 3, 50 + 10 + 15 * scale).
        EXPECT_NEAR(distance(content, {97, 60 + 15 * scale}), 0, 1e-9);
        EXPECT_NEAR(distance(box->contentToLocal(content), {5, 3}), 0, 1e-6);
    }
}

TEST_F(DisplayTree, InsertingRaisesOrReparentsButMakesNoRing) {
    const auto group = newGroup(), a = newGroup(group), b = newGroup(group), c = newGroup(group);
    // Inserting a child its group already has moves it to the front: a, b, c becomes b, c, a.
    group->insert(group->children().front());
    c->toBack();
    EXPECT_THAT(group->children(), ElementsAre(c, b, a));

    a->insert(b);
    EXPECT_THAT(group->children(), ElementsAre(c, a));
    EXPECT_THROW(b->insert(group), std::logic_error);
    EXPECT_EQ(group->parent(), stage());
}

TEST_F(DisplayTree, RemovalEndsAllThatDescendantsDoAndLeavesThemInert) {
    const auto group = newGroup();
    const auto box = newRect(newGroup(group), kWindow);
    int removals = 0;
    // The handler removes both the group and the box again while they are being removed, and must
    // still run only once.
    box->onRemove([&] { ++removals, group->removeSelf(), box->removeSelf(); });
    box->swallowInput();
    box->after(1ms, [] { ADD_FAILURE(); });
    box->animate({.alpha = 0});

    group->removeSelf();
    // From here on the box is removed, and these calls must neither bring it back nor throw.
    stage()->insert(box);
    box->toFront();
    box->swallowInput();
    run(1s);

    EXPECT_EQ(removals, 1);
    EXPECT_EQ(box->alpha, 1);
    EXPECT_FALSE(box->parent() || box->isShown() || box->dispatchTouch({}));
    EXPECT_TRUE(newGroup(group)->isRemoved());
}

TEST_F(DisplayTree, AnObjectRemovedByItsOwnListenerLastsTheFrameAndNoLonger) {
    auto box = newRect({}, kWindow);
    const std::weak_ptr<Shape> watched = box.shared();
    box->addEventListener("done", [box, &watched](const Event&) {
        box->removeSelf();
        EXPECT_FALSE(watched.expired());
    });
    box->addEventListener("done", [](const Event&) { ADD_FAILURE(); });
    box->cancelOwned();  // which spares listeners

    // With box emptied, no reference outside the engine remains but the one captured by the
    // listener itself. The object must outlive the dispatch all the same, as unheld is read after
    // it.
    Shape& unheld = *std::exchange(box, {});
    unheld.dispatchEvent(Event("done"));
    EXPECT_TRUE(unheld.isRemoved());
    step();
    EXPECT_TRUE(watched.expired());
}

TEST_F(DisplayTree, HitsGoFrontToBackAndSkipWhatCannotBeSeen) {
    const auto group = newGroup();
    const auto back = newRect(group, kWindow), front = newRect(group, kWindow), asking = newRect({}, kWindow);
    // Fully transparent objects are not hit unless they ask for it, which separates this box from
    // the one made below with alpha 0.
    asking->alpha = 0;
    asking->isHitTestable = true;
    newRect({}, kWindow)->alpha = 0;
    newRect({}, kWindow)->setScale(0);
    EXPECT_THAT(hitsAt({10, 10}), ElementsAre(asking, front, back));

    group->isVisible = false;
    EXPECT_THAT(hitsAt({10, 10}), ElementsAre(asking));
}

TEST_F(DisplayTree, HitsFollowOutlinesAndStrokes) {
    const auto ell = newPolygon({}, {{0, 0}, {20, 0}, {20, 40}, {60, 40}, {60, 60}, {0, 60}});
    const auto line = newLine({}, {100, 100}, {150, 100});
    line->append({150, 150});
    line->strokeWidth = 10;

    EXPECT_THAT(hitsAt({50, 50}), ElementsAre(ell));
    // The point is 3 from the second segment, within half the stroke width of 5, while (125, 125)
    // lies inside the bend, which an open line does not fill.
    EXPECT_THAT(hitsAt({153, 140}), ElementsAre(line));
    EXPECT_THAT(hitsAt({50, 20}), IsEmpty());
    EXPECT_THAT(hitsAt({125, 125}), IsEmpty());
}

}  // namespace
}  // namespace frostfin

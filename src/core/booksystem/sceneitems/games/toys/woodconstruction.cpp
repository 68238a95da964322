/*
 * Runs a physics sandbox that counts blocks as they are made, however they come to lie. build()
 * sets up the menu, the world and its walls, and gives BlockMenu a factory for each picture plus
 * onMade() as the callback that counts. makeBlock() ties a block's impacts to onImpact(), which
 * affects sound alone. nextIteration() clears blocks and count together, and destroy() also takes
 * down the walls.
 */
#include "core/booksystem/sceneitems/games/toys/woodconstruction.h"

#include "core/booksystem/itembuilder.h"
#include "core/booksystem/libs/globalfunctions.h"
#include "core/booksystem/sceneitems/elasticbutton.h"
#include "core/booksystem/sceneitems/games/common/effects.h"
#include "core/libs/canvas.h"
#include "core/libs/tablehelper.h"
#include "engine/display/shapes.h"

namespace frostfin::toys {
namespace {

const ItemRegistration<woodconstruction> registration("toys.woodconstruction");

// The world keeps its gravity in m/s², as the toy's numbers are.
constexpr Point kGravity{0, 20};
constexpr double kWall = 20, kKnock = 500, kHeldSpin = 30;
constexpr Millis kKnockLockout = 50ms, kShowCheck = 700ms, kRetry = 100ms;
constexpr int kKnocks = 5;

}  // namespace

Ref<Group> woodconstruction::build(const ItemSource& source) {
    beforeBuild(source);
    pMenu = newGroup(pGameGroup);
    const XmlNode& background = pItemXML.required("menubg");
    newPicture(background, pMenu)->setPosition({});
    std::vector<BlockSource> sources;
    const std::vector<XmlNode> objects = requiredList("objects", "object");
    if (objects.size() < 2) throw XmlError(pGameModule + " needs two blocks or more");
    // Each factory keeps its own copy of the node, because it is called after this list has gone
    // out of scope.
    for (const XmlNode& object : objects)
        sources.push_back({.picture = newPicture(object, pMenu),
                           .make = [this, object](Point centre) { return makeBlock(object, centre); }});
    pMenu->anchorChildren = true;
    pMenu->anchorX = background.number("anchorx").value_or(0.5);
    fromDeviceLeft(pMenu, background.requiredNumber("left"));
    pMenu->y = background.requiredNumber("top");

    physics().start();
    physics().setGravity(kGravity);
    // The floor is the lowest edge that every screen shows; the left wall stands at the menu's right edge.
    const Rect seen = visibleCanvas();
    // The menu must be in its final place by now, since the left wall is measured from its right
    // edge.
    const Rect menu = pMenu->contentBounds();
    const double menuRight = pGameGroup->contentToLocal({menu.right, menu.top}).x;
    // The side walls reach one canvas height above the visible top, so blocks stacked or carried
    // past the top of the screen are still held in at the sides.
    const auto wall = [this](const Rect& rect) {
        const Ref<Shape> shape = newRect(pGameGroup, rect, kTransparent);
        shape->isVisible = false;
        pWalls.push_back(physics().addBody(shape, {.type = BodyType::fixed}));
    };
    wall({menuRight - kWall, seen.top - kCanvas.height, menuRight, seen.bottom});
    wall({seen.right - kWall, seen.top - kCanvas.height, seen.right, seen.bottom});
    wall({seen.left, seen.bottom - kWall, seen.right, seen.bottom});

    // Made last, so pBlocks is still null if an earlier step throws; destroy() checks for that.
    pBlocks = std::make_unique<BlockMenu>(*this, pGameGroup, std::move(sources),
                                          HoldRules{.carried = true, .spinDamping = kHeldSpin},
                                          [this](HeldBody& block) { onMade(block); });
    return pDisplayGroup;
}

std::pair<Ref<DisplayObject>, Ref<Body>> woodconstruction::makeBlock(const XmlNode& element, Point centre) {
    const Ref<Image> block = newPicture(element);
    block->setPosition(centre);
    BodyOptions body{.density = 10, .friction = 1, .bounce = 0, .isSleepingAllowed = false};
    // An outline of 1 takes precedence over a radius; with neither, body.shape keeps its default.
    if (element.integer("outline") == 1)
        body.shape = OutlineShape{block->outline(2)};
    else if (const auto radius = element.number("radius"))
        body.shape = CircleShape{*radius};
    const Ref<Body> physical = physics().addBody(block, body);
    physical->onImpact([this](const Impact& impact) { onImpact(impact); });
    return {block, physical};
}

void woodconstruction::nextIteration() {
    beforeNextIteration();
    pBlocks->clear();
    // Must go back to 0 with the blocks: onMade() tests for exactly five, and a count left at 5 or
    // more would not meet that again.
    pNumPieces = 0;
    pCheckButton->pDisplayGroup->isVisible = false;
}

void woodconstruction::onMade(HeldBody&) {
    // Testing for equality makes the button pop in once a round: the fifth block shows it, and a
    // sixth returns here without a second sound or star burst.
    if (++pNumPieces != kBlocksToFinish) return;
    const Ref<Group>& check = pCheckButton->pDisplayGroup;
    check->isVisible = true;
    check->toFront();
    popIn(*this, check, kTinyScale, kShowCheck);
    playSound("gameok");
    starBurst(pGameGroup, check->position());
}

void woodconstruction::onImpact(const Impact& impact) {
    // A force of exactly 500 is still silent. Impacts during the lockout are dropped, not queued,
    // so a toppling stack makes at most one knock in about 50 ms instead of a burst.
    if (impact.force <= kKnock || !pPlayableAudio) return;
    pPlayableAudio = false;
    pAudioLockout = after(kKnockLockout, [this] { pPlayableAudio = true; });
    playSound("wood" + std::to_string(rng().between(1, kKnocks)));
}

void woodconstruction::checkResult() {
    // The count may pass five while the button is showing, so a round with seven blocks is won as
    // well.
    if (pNumPieces >= kBlocksToFinish)
        goodAnswer();
    else
        badAnswer(reopenInput(), kRetry);
}

void woodconstruction::destroy() {
    // The timer's callback uses this object, so it must not fire once the toy is gone.
    pAudioLockout.cancel();
    if (pBlocks) pBlocks->clear();
    for (const Ref<Body>& wall : pWalls) wall->removeSelf();
    pWalls.clear();
    afterDestroy();
}

}  // namespace frostfin::toys

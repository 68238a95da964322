/*
 * Turns touches into forces and places for physics bodies. A held body follows one finger through
 * grab, follow and let go, with a touch joint that lives just as long as the finger is remembered.
 * The block menu makes such bodies on demand and passes them the finger that is already down.
 * Throws need no joint: the pull is measured from where the finger came down and becomes a
 * velocity at the release.
 */
#include "core/booksystem/sceneitems/games/common/physicskit.h"

#include "core/booksystem/sceneitems/games/common/bodies.h"
#include "core/booksystem/sceneitems/games/gameabstract.h"
#include "engine/display/screen.h"
#include "engine/engine.h"
#include "engine/input/input.h"

namespace frostfin {
namespace {

Point fingerIn(const Ref<DisplayObject>& object, const Touch& touch) {
    return object->parent()->contentToLocal(touch.position);
}

}  // namespace

HeldBody::HeldBody(gameabstract& game, Ref<DisplayObject> object, Ref<Body> body, HoldRules rules)
    : pObject(std::move(object)), pBody(std::move(body)), pRules(std::move(rules)) {
    if (pRules.lockRotation) pBody->setFixedRotation(true);
    game.onTouch(pObject, [this](const Touch& touch) {
        if (touch.began()) {
            grab(touch);
        } else if (touch.id == pFinger) {
            // Touches of fingers other than the holding one are swallowed without effect. Whatever
            // phase of the holding finger is neither a beginning nor a move ends the hold.
            touch.moved() ? follow(touch) : letGo();
        }
        return true;
    });
}

void HeldBody::grab(const Touch& touch) {
    // A second finger may come down while the first still holds. Ending that hold first removes
    // its joint and runs its onLetGo before the new one starts.
    letGo();
    input().setFocus(pObject, touch);
    pFinger = touch.id;
    const Point finger = fingerIn(pObject, touch);
    // Remembered so that a carried body keeps its distance from the finger and doesn't jump to
    // centre itself on it.
    pGrabOffset = finger - pObject->position();
    pObject->toFront();
    pJoint = pBody->newTouchJoint(finger);
    if (pRules.onLift) pRules.onLift();
}

void HeldBody::follow(const Touch& touch) {
    const Point finger = fingerIn(pObject, touch);
    if (pRules.carried) pObject->setPosition(finger - pGrabOffset);
    pJoint->setTarget(finger);
    // A damping of 2 turns a spin of 8 into 4 at the first move and 2 at the next.
    if (pRules.spinDamping != 1) pBody->setAngularVelocity(pBody->angularVelocity() / pRules.spinDamping);
}

void HeldBody::letGo() {
    // Without a finger there is nothing to end, so repeated calls are harmless and onLetGo runs
    // once for each grab. The finger is forgotten before the callback, which may thus call this
    // again.
    if (!pFinger) return;
    pFinger.reset();
    if (pJoint) pJoint->removeSelf();
    pJoint = {};
    if (pRules.onLetGo) pRules.onLetGo();
}

PullThrow::PullThrow(gameabstract& game, Ref<DisplayObject> ball, Rules rules) : pRules(std::move(rules)) {
    game.onTouch(ball, [this, ball](const Touch& touch) {
        if (touch.began() && (!pRules.canThrow || pRules.canThrow())) input().setFocus(ball, touch);
        // A touch that canThrow refused never got the focus here, so its later moves and release
        // neither aim nor throw.
        if (!touch.focused) return true;
        const Point pull = touch.position - touch.start;
        if (touch.moved()) {
            if (pRules.onAim) pRules.onAim(pull);
        } else if (!touch.began()) {
            input().releaseFocus(touch);
            if (pRules.onThrow) pRules.onThrow(pull);
        }
        return true;
    });
}

std::vector<Point> aimDots(Point ball, Point pull, double first, double pitch) {
    std::vector<Point> dots;
    const double length = pull.length();
    // So short a pull gives no usable direction, and a length of zero would be divided by below.
    if (length < 1) return dots;
    const Point away = pull * (-1 / length);
    // A pull of 100 with a pitch of 35 gives three dots, for 1, 36 and 71; the next would need
    // 106. With `first` at 85 they stand 85, 120 and 155 from the ball.
    for (int k = 0; 1 + pitch * k <= length; ++k) dots.push_back(ball + away * (first + pitch * k));
    return dots;
}

void BasketThrow::launch(const Ref<Body>& body, Point pull) {
    body->setActive(true);
    // The hint's pull of (-150, 120) gives a velocity of (900, -720).
    body->setVelocity(-pull * speedPerPull);
    body->applyAngularImpulse(spin);
}

std::vector<std::pair<Point, Color>> BasketThrow::dots(Point ball, Point pull, Color first, Color last) {
    std::vector<std::pair<Point, Color>> shaded;
    // The tint grows by 0.2 a dot, so the sixth has the last colour in full and the cap keeps
    // further ones there.
    for (int k = 0; const Point place : aimDots(ball, pull, firstDot, dotPitch))
        shaded.emplace_back(place, first.mixedWith(last, std::min(tintPerDot * k++, 1.0)));
    return shaded;
}

std::array<Ref<Body>, 4> newWallsAround(const Ref<Group>& parent, const Rect& inside, double thickness) {
    const double t = thickness;
    // The top and bottom walls reach past the sides by the thickness and so fill the corners,
    // while the side walls span just the height between them.
    return {newWall(parent, {inside.left - t, inside.top - t, inside.right + t, inside.top}),
            newWall(parent, {inside.left - t, inside.bottom, inside.right + t, inside.bottom + t}),
            newWall(parent, {inside.left - t, inside.top, inside.left, inside.bottom}),
            newWall(parent, {inside.right, inside.top, inside.right + t, inside.bottom})};
}

Rect visibleArea(const Ref<Group>& parent) {
    return parent->toContent().inverse()(screen().area());
}

// Held in landscape, the device's y axis points to the screen's left and its x axis up, or the other way round when
// it is turned over.
void followTilt(gameabstract& game, double gravity) {
    game.listen(input().tilts, [gravity](const Tilt& tilt) {
        // A shake leaves the gravity of the last tilt in force.
        if (tilt.isShake) return;
        const double k = device().orientation == platform::Orientation::landscapeLeft ? gravity : -gravity;
        physics().setGravity({k * tilt.yGravity, k * tilt.xGravity});
    });
}

BlockMenu::BlockMenu(gameabstract& game, Ref<Group> world, std::vector<BlockSource> sources, HoldRules rules,
                     std::function<void(HeldBody&)> onMade)
    : pGame(game),
      pWorld(std::move(world)),
      pSources(std::move(sources)),
      pRules(std::move(rules)),
      pOnMade(std::move(onMade)) {
    for (std::size_t i = 0; i < pSources.size(); ++i)
        game.onTouch(pSources[i].picture, [this, i](const Touch& touch) {
            if (touch.began()) make(pSources[i], touch);
            return true;
        });
}

void BlockMenu::make(const BlockSource& source, const Touch& touch) {
    const auto [object, body] = source.make(pWorld->contentToLocal(touch.position));
    // Held by pointer because the body's touch listener captures its address, which must not
    // change when the list grows.
    HeldBody& block = *pBlocks.emplace_back(std::make_unique<HeldBody>(pGame, object, body, pRules));
    // The finger came down on the menu's picture, so the block's own listener has had no beginning
    // from it and must be given the touch here.
    block.grab(touch);
    if (pOnMade) pOnMade(block);
}

void BlockMenu::clear() {
    // The list is emptied before the loop, so an onLetGo callback that looks at the blocks finds
    // none. Each joint goes before its object is removed.
    for (const auto& block : std::exchange(pBlocks, {})) {
        block->letGo();
        block->object()->removeSelf();
    }
}

}  // namespace frostfin

/*
 * Samples the group's x once a frame, averages the last steps and turns that mean into a tilt of
 * the inner piece and into dust. Nobody has to report a move, as a tween or a direct change of x
 * counts alike; vertical motion does not. The group carries the motion and the piece inside it the
 * rotation.
 */
#include "core/libs/magicmoveobject.h"

#include <numeric>

namespace frostfin {
namespace {

constexpr double kLongestStep = 50;
constexpr std::size_t kRememberedSteps = 10;
constexpr double kGreatestTilt = 20, kFastestTurn = 3;
constexpr double kShareSettledEachFrame = 1.0 / 3;
constexpr int kDustyStillFrames = 10;

}  // namespace

void MagicMoveObject::init() {
    anchorChildren = true;
    const Point centre = Point{displayObject->width(), displayObject->height()} / 2;
    if ((pDust = newEmitter(self<Group>(), "resource/particles/drag.json", centre))) {
        pDust->removesItself = false;
        pDust->stop();
    }
    insert(displayObject);
    everyFrame([this] {
        const double motion = recentMotion();
        tilt(motion);
        if (pDust) trailDust(motion != 0);
    });
}

// Shifts anchor and position together, so an upright piece stays where it is. For a piece of 100
// by 200 and a point of (0, 100), the anchor becomes (0.5, 1) and the position (50, 200). A piece
// without a size is left alone, since the size is the divisor.
void MagicMoveObject::changeAnchorPoint(Point fromCentre) {
    const double pieceWidth = displayObject->width(), pieceHeight = displayObject->height();
    if (pieceWidth == 0 || pieceHeight == 0) return;
    const Point fromCorner = fromCentre + Point{pieceWidth, pieceHeight} / 2;
    displayObject->setAnchor(fromCorner.x / pieceWidth, fromCorner.y / pieceHeight);
    displayObject->setPosition(fromCorner);
}

/// The mean of the last steps, positive to the left.
double MagicMoveObject::recentMotion() {
    // The first frame has no previous x and counts as a step of 0. The clamp keeps one long jump
    // from ruling the mean.
    pSteps.push_back(std::clamp(pPreviousX.value_or(x) - x, -kLongestStep, kLongestStep));
    if (pSteps.size() > kRememberedSteps) pSteps.pop_front();
    pPreviousX = x;
    return std::accumulate(pSteps.begin(), pSteps.end(), 0.0) / pSteps.size();
}

void MagicMoveObject::tilt(double motion) {
    // Held at its middle the piece does not tilt, and held at an edge it may reach 20. An anchorY
    // of 0.75 gives a lever of 0.5 and a limit of 10.
    const double lever = std::abs(2 * displayObject->anchorY - 1), limit = kGreatestTilt * lever;
    const bool heldFromBelow = displayObject->anchorY > 0.5;
    const double desired = std::clamp(heldFromBelow ? motion : -motion, -limit, limit);

    double& angle = displayObject->rotation;
    // At rest the angle loses a third each frame, from 9 to 6 to 4, until it is below 1 and snaps
    // to 0. A mean motion of 25 turns the piece by 1.5 a frame.
    const double speed =
        motion == 0 ? std::abs(angle) * kShareSettledEachFrame : kFastestTurn * std::abs(motion) / kLongestStep;
    if (angle != desired) angle += angle < desired ? speed : -speed;
    if (desired == 0 && std::abs(angle) < 1) angle = 0;
}

void MagicMoveObject::trailDust(bool moving) {
    // The count stops at 11, one above the threshold, so it cannot grow without end. Short pauses
    // do not break the trail.
    pStillFrames = moving ? 0 : std::min(pStillFrames, kDustyStillFrames) + 1;
    if (moving && !pDust->isEmitting()) pDust->start();
    if (pStillFrames > kDustyStillFrames) pDust->stop();
}

Ref<MagicMoveObject> newMagicMoveObject(const Ref<Group>& parent, Ref<DisplayObject> displayObject) {
    return make<MagicMoveObject>(parent, std::move(displayObject));
}

}  // namespace frostfin

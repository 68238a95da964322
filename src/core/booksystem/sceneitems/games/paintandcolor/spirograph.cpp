/*
 * Rolls a wheel inside a ring under the child's finger and draws the curve traced by the hole in
 * it. A touch becomes an angle about the ring's centre, the angle gives the wheel its place and
 * turn, and paint adds the hole's new position to the current line. pCurrentLineIndex counts from
 * 1 and names the line that grows; one past the end of pLines means that the next point starts a
 * new one. When many points are live, flatten turns the ink into a single picture and the line
 * goes on from the last point.
 */
#include "core/booksystem/sceneitems/games/paintandcolor/spirograph.h"

#include <numbers>

#include "core/booksystem/libs/globalfunctions.h"
#include "core/libs/tablehelper.h"
#include "engine/input/input.h"

namespace frostfin::paintandcolor {
namespace {

const ItemRegistration<spirograph> registration("paintandcolor.spirograph");

constexpr double kTurn = 2 * std::numbers::pi;
constexpr double kRoomToRoll = 0.95;  // of the ring's radius: the largest wheel that still rolls inside it

double degrees(double radians) {
    return radians * 180 / std::numbers::pi;
}

}  // namespace

Ref<Group> spirograph::build(const ItemSource& source) {
    beforeBuild(source);
    pPaper = newPicture(pItemXML.required("paper"));
    const XmlNode ring = pItemXML.required("spirograph");
    pSpirograph.pCenter = ring.position();
    pSpirograph.pOuterRingRadius = ring.requiredNumber("outerringradius");
    // Written as a negation so that a NaN is refused along with zero and negative radii.
    if (!(pSpirograph.pOuterRingRadius > 0)) throw XmlError("<spirograph> needs a ring of some size");
    pOuterRingImage = newPicture(ring.required("outerringimage"));
    pOuterRingImage->setPosition(pSpirograph.pCenter);
    pWheelImage = ring.required("innercircleimage").text();
    // The ink has a group of its own, so flatten can capture the lines without the wheel, the ring
    // or the paper.
    pInk = newGroup(pGameGroup);
    // The first wheel has to come through selectOption while the menu is being built, as the check
    // below shows. The centre, the ring's radius, the wheel's picture and the game's ink must
    // therefore be set before this.
    pMenu = std::make_unique<ToolsMenu>(
        *this, pItemXML.required("menu"), [this](const ToolsMenu::Option& option) { selectOption(option); },
        [this] { reset(); });
    if (!pSpirograph.pInnerCircle.group) throw XmlError("<menu> of the spirograph offers no wheel");
    pMenu->pDisplayGroup->toFront();
    if (!pReward) pReward = std::make_unique<TimedReward>(*this, kRewardDelay, kProgressName);
    return pDisplayGroup;
}

void spirograph::nextIteration() {
    beforeNextIteration();
}

void spirograph::selectOption(const ToolsMenu::Option& option) {
    if (option.pAffects == "paper") {
        pPaper->tint = hex2rgb(option.pValue);
    } else if (option.pAffects == "spirograph") {
        changeInnerCircle(option.pValue);
        // One past the end closes the current line: with three lines the index becomes 4, and the
        // next point opens the fourth.
        pCurrentLineIndex = pLines.size() + 1;
    } else if (option.pAffects == "color") {
        pSelectedColor = option.pValue;
        pCurrentLineIndex = pLines.size() + 1;
    }
}

// A wheel is its picture with the pen hole in it, set at the ring's right, unturned.
void spirograph::changeInnerCircle(const std::string& value) {
    const std::vector<std::string> numbers = explode(value, ",");
    // The value is a diameter and the hole's distance from the middle as a fraction of it. In a
    // ring of 100, "120,0.3" gives a radius of 60, a path radius of 40 and a hole 36 from the
    // wheel's centre. Any other count of numbers leaves 0, which is refused below.
    const double diameter = numbers.size() == 2 ? std::strtod(numbers[0].c_str(), nullptr) : 0;
    const double fraction = numbers.size() == 2 ? std::strtod(numbers[1].c_str(), nullptr) : 0;
    const double radius = diameter / 2, ring = pSpirograph.pOuterRingRadius;
    if (!(radius > 0) || radius > ring * kRoomToRoll) {
        reportFault(Fault::Kind::badContent,
                    fmt::format("{} cannot roll the wheel \"{}\" in its ring", pGameModule, value));
        // Nothing has been changed yet, so the wheel in use stays.
        return;
    }
    Ring& spiro = pSpirograph;
    discard(spiro.pInnerCircle.group);
    spiro.pInnerCircleRadius = radius;
    spiro.pInnerCirclePathRadius = ring - radius;
    spiro.pInnerCirclePerimeter = kTurn * radius;
    spiro.pInnerCirclePathPerimeter = kTurn * (ring - radius);

    Wheel wheel;
    wheel.group = newGroup(pGameGroup);
    newPicture(pWheelImage, {diameter, diameter}, wheel.group);
    wheel.pHole = newCircle(wheel.group, {fraction * diameter, 0}, kHoleRadius, hex2rgb("3b3355"));
    wheel.group->alpha = kDraggedAlpha;
    // Stored before placeWheel and any touch, since both work on the wheel held in pSpirograph.
    spiro.pInnerCircle = wheel;
    placeWheel(0);
    onTouch(wheel.group, [this](const Touch& touch) { return onTouchInternalCircle(touch); });
}

void spirograph::placeWheel(double angle) {
    Wheel& wheel = pSpirograph.pInnerCircle;
    wheel.pAngle = angle;
    // A path radius of 40 at angle 0 sets a wheel of 60 with its centre 40 to the right, so its
    // rim just meets a ring of 100. Only the place is set here; the turn is left to the caller.
    wheel.group->setPosition(pSpirograph.pCenter + polar(pSpirograph.pInnerCirclePathRadius, degrees(angle)));
}

bool spirograph::onTouchInternalCircle(const Touch& touch) {
    Wheel& wheel = pSpirograph.pInnerCircle;
    const Point finger = pGameGroup->contentToLocal(touch.position);
    if (touch.began()) {
        input().setFocus(touch.target, touch);
        // The finger's distance from the wheel's centre is kept and taken off again on each move,
        // so the wheel does not jump to centre itself under the finger.
        wheel.grip = finger - wheel.group->position();
        paint();
        // Raised after paint, which brings the ink to the front when it starts a line.
        wheel.group->toFront();
        cancelTweens(wheel.group);
        tween(wheel.group, {.alpha = kDraggedAlpha});
        cancelTweens(pOuterRingImage);
        tween(pOuterRingImage, {.alpha = 1});
        if (!wheel.pAcumulatedAngle) wheel.pAcumulatedAngle = 0;
        return true;
    }
    if (!touch.focused) return true;
    if (touch.moved()) {
        if (!wheel.pOldAngle) wheel.pOldAngle = wheel.pAngle;
        const Point away = finger - wheel.grip - pSpirograph.pCenter;
        double angle = std::atan2(away.y, away.x);
        // atan2 answers from -pi to pi; the negative half is lifted so that angles run from 0 to a
        // full turn, as placeWheel(0) began them.
        if (angle < 0) angle += kTurn;
        double step = degrees(angle - *wheel.pOldAngle);
        // A jump of the finger, and every passage across the ring's right, where the angle wraps, count for nothing.
        if (std::abs(step) > kLongestStep) step = 0;
        wheel.pAcumulatedAngle = wheel.pAcumulatedAngle.value_or(0) + step;
        // The wheel follows the finger even when the step was dropped; only its turn stays as it
        // was.
        placeWheel(angle);
        // Rolling inside the ring, the wheel turns against its travel.
        const Ring& spiro = pSpirograph;
        // The ratio equals path radius over wheel radius: 40 / 60 turns the wheel by -60 degrees
        // for 90 degrees of travel. The gathered angle is used, not the current one, because after
        // a whole lap the wheel usually stands turned differently, and that is what makes the
        // curve move on.
        wheel.group->rotation =
            -(spiro.pInnerCirclePathPerimeter / spiro.pInnerCirclePerimeter) * *wheel.pAcumulatedAngle;
        // Place and turn must both be set by now, as paint reads where the hole has come to.
        paint();
        wheel.pOldAngle = angle;
        wheel.group->toFront();
        return true;
    }
    // Let go, the wheel rests faintly on the paper, under the lines, the ring and the menu.
    input().releaseFocus(touch);
    // The wheel goes back first and the paper after it, which leaves the paper lowest; the other
    // order would put the wheel beneath the paper.
    wheel.group->toBack();
    pPaper->toBack();
    tween(wheel.group, {.alpha = kRestingAlpha});
    tween(pOuterRingImage, {.alpha = kRestingAlpha});
    return true;
}

// One line gathers every drag made with one wheel and one colour.
void spirograph::paint() {
    const Wheel& wheel = pSpirograph.pInnerCircle;
    // Asking the hole itself takes in both the wheel's place and its turn.
    const Point pen = pGameGroup->contentToLocal(wheel.pHole->localToContent({}));
    pLastPen = pen;
    if (pCurrentLineIndex >= 1 && pCurrentLineIndex <= pLines.size()) {
        pLines[pCurrentLineIndex - 1]->append(pen);
        // The point is appended before the count is tested, so the captured picture already holds
        // it.
        if (++pLivePoints >= kMostLivePoints) flatten();
        return;
    }
    const Ref<Line> line = newLine(pInk, pen, pen);
    line->stroke = hex2rgb(pSelectedColor);
    line->strokeWidth = kLineWidth;
    pInk->toFront();
    pLines.push_back(line);
    pCurrentLineIndex = pLines.size();
}

// The pen never leaves the ring, so the picture need hold no more than the ring's inside.
void spirograph::flatten() {
    const double reach = pSpirograph.pOuterRingRadius + kLineWidth;
    const Rect area = Rect::around(pSpirograph.pCenter, {2 * reach, 2 * reach});
    // The capture also takes in the picture from the last flattening, so that one may be discarded
    // only afterwards.
    const Ref<Image> captured = captureObject(pInk, area);
    discard(pFlattened);
    pFlattened = make<Image>(pInk, captured->texture(), area.size());
    pFlattened->setPosition(area.centre());
    pFlattened->toBack();
    captured->removeSelf();

    const bool wasDrawing = pCurrentLineIndex >= 1 && pCurrentLineIndex <= pLines.size();
    // The colour is read from the line before the table is emptied, so the stroke goes on as it
    // was.
    const Color colour = wasDrawing ? pLines[pCurrentLineIndex - 1]->stroke : hex2rgb(pSelectedColor);
    resetDisplayObjectsTable(pLines);
    pLivePoints = 0;
    // Names the line made below or, if none was being drawn, one past the end of the empty list,
    // so that paint starts one.
    pCurrentLineIndex = 1;
    if (!wasDrawing) return;
    // Starting at the last pen point leaves no gap between the picture and the live line.
    const Ref<Line> line = newLine(pInk, pLastPen, pLastPen);
    line->stroke = colour;
    line->strokeWidth = kLineWidth;
    pLines.push_back(line);
}

// The next point of the pen begins a line afresh, in the colour of the moment.
void spirograph::reset() {
    resetDisplayObjectsTable(pLines);
    discard(pFlattened);
    pLivePoints = 0;
    pCurrentLineIndex = 1;
}

void spirograph::destroy() {
    // The reward and the menu were given this game to work on, so both are stopped before it is
    // taken down.
    pReward.reset();
    if (pMenu) pMenu->cancelOpenings();
    afterDestroy();
}

}  // namespace frostfin::paintandcolor

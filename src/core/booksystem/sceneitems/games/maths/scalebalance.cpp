/*
 * Plays a weighing game in which copies must match the left pan kind by kind. build checks the XML
 * and reads both sets of positions; each nextIteration then replaces the scale, its slots, the
 * creators and the left pan. A kind's index among the puzzle's objects ties them together: it is
 * the creator's id, the id of its copies and the index into pSolution. Copies live in the game
 * group and not in the scale, so followScale has to move them.
 */
#include "core/booksystem/sceneitems/games/maths/scalebalance.h"

#include <ranges>

#include "core/booksystem/sceneitems/games/common/copysource.h"
#include "core/booksystem/sceneitems/games/common/layout.h"
#include "core/booksystem/sceneitems/games/maths/weighing.h"
#include "core/libs/tablehelper.h"

namespace frostfin::maths {
namespace {

const ItemRegistration<scalebalance> registration("maths.scalebalance");

// Copies dropped here go onto the right pan.
constexpr Rect kDestinationArea{666, 200, 1332, 600};
// Large enough that distance rules out no slot; the judge alone decides by the area.
constexpr double kEverywhere = 1e9;
constexpr Millis kTurnTime = 1000ms, kWrongPause = 300ms;

bool isInDestinationArea(Point point) {
    return point.x > kDestinationArea.left && point.x < kDestinationArea.right && point.y > kDestinationArea.top &&
           point.y < kDestinationArea.bottom;
}

// `count` must not exceed the number of points, or resize would add points at the origin. Six
// slots cut to four places come out as 4, 3, 2, 1.
std::vector<Point> lastToFirst(std::vector<Point> points, std::size_t count) {
    points.resize(count);
    std::ranges::reverse(points);
    return points;
}

}  // namespace

// The first free slot takes a copy let go over the right half, wherever it is let go there.
DropTargets::Rules scalebalance::boardRules() {
    // This runs while pBoard is being constructed, so the rules just capture `this` and use the
    // board later, on a drop.
    return {.reach = kEverywhere,
            .choice = DropTargets::Choice::first,
            .judge =
                [](const DropTargets::Piece& piece, const DropTargets::Target&) {
                    return isInDestinationArea(piece.object->position()) ? Verdict::seated : Verdict::wrong;
                },
            // Off the tilted pan, a copy stands up again.
            .onLift = [](DropTargets::Piece& piece) { piece.object->rotation = 0; },
            .onDrop =
                [this](DropTargets::Piece&, DropTargets::Target&, Verdict verdict) {
                    if (verdict == Verdict::wrong) return;
                    playSound("snap");
                    // The first slot's copy lies on top.
                    const std::vector<DropTargets::Target*> slots = pBoard.targets();
                    // Walking backwards brings the first slot's copy to the front last.
                    for (DropTargets::Target* slot : std::views::reverse(slots))
                        for (DropTargets::Piece* copy : slot->held) copy->object->toFront();
                }};
}

Ref<Group> scalebalance::build(const ItemSource& source) {
    beforeBuild(source);
    const std::vector<Point> places = positionsOf(pItemXML.required("statementpositions"));
    const std::vector<Point> slots = positionsOf(pItemXML.required("solutionpositions"));
    if (places.size() < 2) throw XmlError("<statementpositions> needs two places at least");
    if (slots.size() < places.size()) throw XmlError("<solutionpositions> needs a slot for every place");
    pOriginalPositions = lastToFirst(places, places.size());
    pEndPositions = lastToFirst(slots, places.size());
    // Asked for here so that a missing <scale> fails the build and not the first round.
    pItemXML.required("scale");
    return pDisplayGroup;
}

// Copies on the pan tilt with it.
void scalebalance::customStartGame() {
    everyFrame([this] { followScale(); });
}

void scalebalance::nextIteration() {
    beforeNextIteration();
    closeInput();
    // The board goes first, as its slots belong to the scale that is discarded below.
    pBoard.clear();
    for (const Creator& creator : std::exchange(pCreators, {})) creator.image->removeSelf();
    // No removal one by one: these pictures are children of pScale and go with it.
    pLeftObjects.clear();
    discard(pScale);
    buildScale();

    const std::vector<XmlNode> objects = currentPuzzle().children("object");
    if (objects.empty()) throw XmlError("the puzzle needs an <object>");
    std::vector<CountRange> ranges;
    for (std::size_t i = 0; i < objects.size(); ++i) {
        ranges.push_back({objects[i].requiredInteger("min"), objects[i].requiredInteger("max")});
        addCreator(objects[i], std::to_string(i));
    }
    // The number of places is passed as the limit, because each thing on the left needs a place of
    // its own in the loop below.
    pSolution = balanceTargets(ranges, static_cast<int>(pOriginalPositions.size()));

    std::vector<std::size_t> kinds;
    // Counts become a list with one entry for each thing: {2, 1} gives 0, 0, 1, which is then
    // shuffled over the places.
    for (std::size_t kind = 0; kind < pSolution.size(); ++kind) kinds.insert(kinds.end(), pSolution[kind], kind);
    kinds = unsortTable(kinds);
    // Placed from the last index down, so that the thing at index 0 is added last and lies on top.
    for (std::size_t j = kinds.size(); j-- > 0;) {
        const Ref<Image> object = newPicture(objects[kinds[j]], pScale);
        object->rotation = 0;
        // The places are given in the game group, the pictures sit in the scale. This conversion
        // has to come before the tween, while the scale is still level, or the lean would be
        // worked into the positions.
        object->setPosition(pScale->contentToLocal(pGameGroup->localToContent(pOriginalPositions[j])));
        pLeftObjects.push_back(object);
    }
    // A negative rotation lowers the left side. Input opens once the beam has settled.
    tween(pScale,
          {.rotation = -kLean, .time = kTurnTime, .easing = easing::outBounce, .onComplete = [this] { openInput(); }});
}

void scalebalance::buildScale() {
    const XmlNode element = pItemXML.required("scale");
    pScale = newGroup(pGameGroup);
    pScale->setPosition(element.position());
    pScalePicture = newPicture(element, pScale);
    // Its foot, the middle of its lower edge, rests on the stand.
    pScalePicture->setPosition({0, -pScalePicture->height() / 2});
    for (std::size_t k = 0; k < pEndPositions.size(); ++k) {
        const Ref<Group> slot = newGroup(pScale);
        // Slot positions count from the middle of the scale's picture, so the picture has to be
        // placed first.
        slot->setPosition(pScalePicture->position() + pEndPositions[k]);
        pBoard.addTarget(slot, std::to_string(k));
    }
}

void scalebalance::addCreator(const XmlNode& object, const std::string& id) {
    const Ref<Image> image = newPicture(object);
    image->rotation = object.number("rotation").value_or(0);
    // The lambda keeps its own `object`, since copies are made long after nextIteration's list of
    // objects is gone.
    giveCopies(*this, pBoard, image, id, [this, object] { return newPicture(object); });
    pCreators.push_back({image, id});
}

void scalebalance::followScale() {
    for (DropTargets::Piece* copy : pBoard.pieces()) {
        // A copy in the child's hand or on its way to a slot is left alone; otherwise this would
        // pull it away in each frame.
        if (!copy->seat || copy->drag->isHeld() || copy->drag->isGliding()) continue;
        const Ref<DisplayObject> slot = copy->seat->object;
        // The slot's position is in the tilted scale, the copy's in the game group, so it goes
        // through content coordinates.
        copy->object->setPosition(pGameGroup->contentToLocal(pScale->localToContent(slot->position())));
        copy->object->rotation = pScale->rotation;
    }
}

std::vector<Ref<Image>> scalebalance::rightPan() const {
    std::vector<Ref<Image>> copies;
    for (DropTargets::Piece* copy : pBoard.pieces())
        if (copy->seat) copies.push_back(copy->object.as<Image>());
    return copies;
}

int scalebalance::countOnRightPan(const std::string& kind) const {
    const auto pieces = pBoard.pieces();
    return std::ranges::count_if(pieces,
                                 [&](const DropTargets::Piece* copy) { return copy->seat && copy->pId == kind; });
}

// The beam levels only when each kind weighs as much on the right as on the left; otherwise it leans to the heavier
// side, and the child goes on from there.
void scalebalance::checkResult() {
    closeInput();
    int total = 0, asked = 0;
    bool balances = true;
    for (std::size_t kind = 0; kind < pSolution.size(); ++kind) {
        const int count = countOnRightPan(std::to_string(kind));
        // Equal totals are not enough. With {2, 1} asked and {1, 2} on the pan, 3 stands against
        // 3, yet the kinds differ; the beam then leans left, as it leans right just for a larger
        // total.
        balances = balances && count == pSolution[kind];
        total += count, asked += pSolution[kind];
    }
    if (balances) {
        tween(pScale,
              {.rotation = 0, .time = kTurnTime, .easing = easing::outQuad, .onComplete = [this] { goodAnswer(); }});
        return;
    }
    // The copies stay on the pan, so the child can add or take away before the next check.
    tween(pScale, {.rotation = total > asked ? kLean : -kLean,
                   .time = kTurnTime,
                   .easing = easing::outBounce,
                   .onComplete = [this] { badAnswer(reopenInput(), kWrongPause); }});
}

}  // namespace frostfin::maths

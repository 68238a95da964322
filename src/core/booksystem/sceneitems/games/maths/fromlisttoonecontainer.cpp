/*
 * Runs a shopping game in which things are dragged from shelves into a basket to meet a written
 * list. build makes an unseen touch area for each kind of thing; nextIteration gives some of them
 * a count and draws the note. A touch on an area creates a new draggable picture, whose drop goes
 * through dropItem to acceptItem or back to the shelf. The count in each area is the shared state:
 * it decides whether a thing is wanted, which picture is ticked and when the round is won.
 */
#include "core/booksystem/sceneitems/games/maths/fromlisttoonecontainer.h"

#include "core/booksystem/itembuilder.h"
#include "core/booksystem/sceneitems/games/common/effects.h"
#include "core/booksystem/sceneitems/games/common/label.h"
#include "core/libs/instructions/drag.h"
#include "core/libs/tablehelper.h"
#include "engine/display/shapes.h"

namespace frostfin::maths {
namespace {

const ItemRegistration<fromlisttoonecontainer> registration("maths.fromlisttoonecontainer");

constexpr Size kTick{50, 53};
constexpr double kPulseScale = 1.1;
constexpr Millis kRegrab = 100ms, kRejected = 200ms, kIntoBasket = 200ms, kPulse = 500ms, kPulseStop = 200ms;
constexpr Millis kHintLoop = 1000ms;

// The comparisons are strict, so boxes that merely share an edge do not overlap. Both boxes are in
// content coordinates, which lets objects from different groups be compared.
bool overlap(const Ref<DisplayObject>& one, const Ref<DisplayObject>& other) {
    const auto a = one->contentBounds(), b = other->contentBounds();
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

}  // namespace

Ref<Group> fromlisttoonecontainer::build(const ItemSource& source) {
    beforeBuild(source);
    const std::vector<XmlNode> objects = requiredList("objects", "object");
    // The hint's path starts at the third area, so fewer than three would leave it without a
    // start.
    if (objects.size() < 3) throw XmlError(pGameModule + " needs three kinds of things or more");
    for (std::size_t i = 0; i < objects.size(); ++i) {
        Area area{.image = newPicture(objects[i].required("creationarea")),
                  .id = static_cast<int>(i) + 1,
                  .picture = objects[i].required("image")};
        // The shelf picture is invisible, so it is made hit-testable explicitly to go on receiving
        // touches.
        area.image->alpha = 0;
        area.image->isHitTestable = true;
        pAreas.push_back(std::move(area));
    }
    // Areas do not move, so a touch may find its area by its id.
    for (Area& area : pAreas)
        onTouch(area.image, [this, id = area.id](const Touch& touch) {
            onTouchCreationArea(pAreas[id - 1], touch);
            return true;
        });

    const XmlNode& container = pItemXML.required("container");
    pContainer = newGroup(pGameGroup);
    pContainer->setPosition({container.requiredNumber("left"), container.requiredNumber("top")});
    pBackImage = newPicture(container.required("backimage"), pContainer);
    pFrontImage = newPicture(container.required("frontimage"), pContainer);
    pDropArea = newPicture(container.required("droparea"), pContainer);
    pDropArea->alpha = 0;

    pHintStart = pAreas[2].image->position();
    pInstructions =
        make<instructions::drag>(pGameGroup, instructions::DragPath{pHintStart, pContainer->position(), kHintLoop});
    return pDisplayGroup;
}

void fromlisttoonecontainer::nextIteration() {
    beforeNextIteration();
    if (pInstructions) pInstructions->startAnimation();
    discard(pList);
    // All areas are reset, not just those about to be listed. One left off the new note stays at
    // zero, and its things are refused.
    for (Area& area : pAreas) area.pItemsInContainer = 0, area.onList.clear();

    const XmlNode& list = pItemXML.required("list");
    pList = newGroup(pGameGroup);
    pList->setPosition({list.requiredNumber("left"), list.requiredNumber("top")});
    newRect(pList, Rect::at({}, {list.requiredNumber("width"), list.requiredNumber("height")}), kTransparent);
    const XmlNode& puzzle = currentPuzzle();
    // A note cannot have more lines than there are kinds of things, as each line takes a different
    // entry of the shuffled order.
    const auto lines = std::min<std::size_t>(puzzle.requiredNumber("listitems"), pAreas.size());
    const int most = static_cast<int>(puzzle.requiredNumber("maxnum"));
    const std::vector<int> order = unsortedTable(static_cast<int>(pAreas.size()));
    const double pitch = list.requiredNumber("yoffset"), step = list.requiredNumber("xoffset");
    for (std::size_t line = 0; line < lines; ++line) {
        Area& area = pAreas[order[line] - 1];
        // A maximum below 1 is treated as 1, so a listed thing is wanted at least once.
        const int count = rng().between(1, std::max(1, most));
        const double y = pitch * static_cast<double>(line);
        newLabel(pList, list.required("textstyle"), std::to_string(count),
                 {list.requiredNumber("textx"), list.requiredNumber("texty") + y});
        area.pItemsInContainer = count;
        for (int k = 0; k < count; ++k) {
            const Ref<Image> picture = newPicture(area.picture, pList);
            picture->setPosition({list.requiredNumber("startx") + step * k, list.requiredNumber("starty") + y});
            picture->setScale(list.requiredNumber("scale"));
            area.onList.push_back(picture);
        }
    }
    if (pInstructions) pInstructions->toFront();
}

// One touch makes one item: later phases of the touch are ignored here, and the lift at the end
// hands the item to its drag. Home is set before that lift, so a refused or aborted item knows its
// shelf.
void fromlisttoonecontainer::onTouchCreationArea(Area& area, const Touch& touch) {
    if (!touch.began()) return;
    const Ref<Image> item = newPicture(area.picture);
    item->setPosition(pGameGroup->contentToLocal(touch.position));
    const int id = area.id;
    // The callbacks need the drag that makeDraggable has yet to return. They share this holder,
    // which is filled by the assignment before any of them runs.
    const auto drag = std::make_shared<Ref<Drag>>();
    *drag = makeDraggable(item, {.onLift =
                                     [this, item] {
                                         cancelTweens(item);
                                         tween(item, {.scale = 1, .time = kRegrab});
                                         if (pInstructions) pInstructions->toFront();
                                         startContainerAnimation();
                                     },
                                 .onMove = [this, item] { pointHintFrom(item->position()); },
                                 .onDrop = [this, item, drag, id] { dropItem(item, *drag, pAreas[id - 1]); },
                                 .onAbort =
                                     [this, drag] {
                                         // An aborted drag is no wrong answer: the pulse and the
                                         // hint are reset as after a drop, but no sound is played
                                         // and no count changes.
                                         stopContainerAnimation();
                                         pointHintFrom(pHintStart);
                                         (*drag)->goHomeAndVanish(kRejected);
                                     }});
    (*drag)->home = area.image->position();
    (*drag)->lift(touch);
}

void fromlisttoonecontainer::pointHintFrom(Point start) {
    // Without a drag hint to cast to, the call does nothing.
    if (const auto hint = pInstructions.as<instructions::drag>()) hint->changePositions(start, {});
}

void fromlisttoonecontainer::dropItem(const Ref<Image>& item, const Ref<Drag>& drag, Area& area) {
    stopContainerAnimation();
    pointHintFrom(pHintStart);
    // Place and need must both fit. A thing dropped in the basket after its count has reached zero
    // is refused just like one dropped outside.
    if (overlap(item, pDropArea) && area.pItemsInContainer > 0) return acceptItem(item, drag, area);
    playSound("wrong");
    // The drag is switched off so that the fading item cannot be caught again on its way back.
    drag->isEnabled = false;
    tweenAndRemove(
        *this, item,
        {.x = drag->home.x, .y = drag->home.y, .scale = 1, .alpha = 0, .time = kRejected, .easing = easing::outQuad});
}

void fromlisttoonecontainer::acceptItem(const Ref<Image>& item, const Ref<Drag>& drag, Area& area) {
    // The count falls first, because both the tick and the final check below read the new value.
    --area.pItemsInContainer;
    playSound("gameok");
    starBurst(pContainer, pDropArea->position());
    drag->isEnabled = false;
    // The position is converted through content coordinates before the item changes its parent.
    // Its numbers would otherwise be read in the basket's coordinates, and the item would jump.
    const Point inBasket = pContainer->contentToLocal(pGameGroup->localToContent(item->position()));
    pContainer->insert(item);
    item->setPosition(inBasket);
    tweenAndRemove(*this, item, {.x = pDropArea->x, .y = pDropArea->y, .scale = kTinyScale, .time = kIntoBasket});

    // Pictures are ticked in the order they were drawn. With three on the line, the first accepted
    // thing leaves a count of 2, so 3 - 2 - 1 gives index 0; the next gives index 1, and the last
    // index 2.
    const auto ticked = area.onList.size() - static_cast<std::size_t>(area.pItemsInContainer) - 1;
    if (ticked < area.onList.size()) {
        const Ref<Image>& picture = area.onList[ticked];
        newPicture("market/check.png", kTick, pList)->setPosition(picture->position());
        popIn(*this, picture, picture->xScale / 2, 700ms, picture->xScale);
    }
    // The first right thing ends the hint for good; later uses of pInstructions therefore test it
    // first.
    destroyInstructions();
    checkResult();
}

void fromlisttoonecontainer::checkResult() {
    // Areas that are not on the note hold zero from the start, so they never delay the win.
    if (std::ranges::all_of(pAreas, [](const Area& area) { return area.pItemsInContainer == 0; })) goodAnswer();
}

void fromlisttoonecontainer::startContainerAnimation() {
    stopContainerAnimation();
    pPulse = tween(pContainer, {.scale = kPulseScale, .time = kPulse, .onComplete = [this] {
                                    // Growing and shrinking are chained by their completions, and
                                    // the second one starts the cycle anew. pPulse is replaced at
                                    // each step, so it refers to the half that is running.
                                    pPulse = tween(pContainer, {.scale = 1, .time = kPulse, .onComplete = [this] {
                                                                    startContainerAnimation();
                                                                }});
                                }});
}

void fromlisttoonecontainer::stopContainerAnimation() {
    // Cancelling breaks the chain before the basket eases back to its normal size; a completion
    // that still came would start the next pulse.
    pPulse.cancel();
    cancelTweens(pContainer);
    tween(pContainer, {.scale = 1, .time = kPulseStop});
}

void fromlisttoonecontainer::destroy() {
    destroyInstructions();
    afterDestroy();
}

}  // namespace frostfin::maths

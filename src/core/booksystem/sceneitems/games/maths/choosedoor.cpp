/*
 * Shows an operation with a row of numbered doors, one of which carries the result. Each round
 * clears the old board, draws the operation and the numbers, builds the doors and then hands their
 * groups to pDoors, which reports a tap by index. A tap closes input and swings the door open, and
 * the verdict comes when the swing is over.
 */
#include "core/booksystem/sceneitems/games/maths/choosedoor.h"

#include "core/booksystem/itembuilder.h"
#include "core/booksystem/libs/globalfunctions.h"
#include "core/booksystem/sceneitems/games/common/label.h"
#include "core/libs/tablehelper.h"

namespace frostfin::maths {
namespace {

const ItemRegistration<choosedoor> registration("maths.choosedoor");

constexpr double kOpen = 1, kShut = 0;
constexpr double kShortOfMiddle = 10;  // where the open door's edge stops
constexpr double kPerspective = 30;    // how much that edge grows at each end as it comes nearer
constexpr Millis kSwingTime = 500ms, kShutDelay = 1000ms, kPause = 1500ms;

}  // namespace

// Input stays closed while the door swings, until the answer is judged.
choosedoor::choosedoor()
    : gameabstract("maths.choosedoor"),
      pDoors(*this, {.verdictAfter = kSwingTime,
                     .onPick =
                         [this](std::size_t door) {
                             closeInput();
                             open(pButtons[door]);
                         },
                     .onRight = [this](std::size_t) { goodAnswer(kPause); },
                     .onWrong = [this](std::size_t) { badAnswer(reopenInput(), kPause); },
                     .showsVerdict = false}) {}

void choosedoor::nextIteration() {
    beforeNextIteration();
    clearBoard();

    const OperationSettings settings = readOperations(currentPuzzle());
    const Operation operation = pGenerator.createComplexOperation(settings);
    const std::vector<XmlNode> doors = requiredList("doors", "door");
    // The result is one of the offers, and offers.solution is its index, which is also the index
    // of the door that shows it.
    const Offers offers = drawOffers(operation.c, getLength(doors), settings.maximum);
    for (int i = 0; i < getLength(doors); ++i) addDoor(doors[i], offers.numbers[i], i == offers.solution);
    hideObjectBehind(pButtons[offers.solution]);
    // Built in the order of pButtons, because the callbacks use the index of the picked option to
    // find its door there.
    std::vector<OptionRow::Option> options;
    for (const Door& door : pButtons) options.push_back({door.group, door.pIsSolution});
    pDoors.deal(std::move(options));

    pStatement = newPlacedItem<simpletext>(pGameGroup, pItemXML.required("textstyle"));
    pStatement->changeText(operation.spacedText());
}

void choosedoor::clearBoard() {
    pDoors.clear();
    pButtons.clear();
    destroyItem(pStatement);
    discard(pObject);
}

// The group takes the door's place on the page and the leaf moves to the group's origin, so
// textleft and texttop are measured from the door and not from the page.
void choosedoor::addDoor(const XmlNode& element, int number, bool isSolution) {
    Door door{.group = newGroup(pGameGroup), .leaf = newPicture(element), .pIsSolution = isSolution};
    door.group->setPosition(element.position());
    door.group->insert(door.leaf);
    door.leaf->setPosition({});

    door.number = newLabel(door.group, pItemXML.required("textstyle"), std::to_string(number),
                           {element.requiredNumber("textleft"), element.requiredNumber("texttop")},
                           hex2rgb(element.attribute("textcolor").value_or("#000000")));
    pButtons.push_back(door);
}

void choosedoor::hideObjectBehind(const Door& door) {
    pObject = newPicture(pItemXML.required("hiddenobject"));
    // The position in the XML is an offset from the door, so the same element serves whichever
    // door has the solution.
    pObject->setPosition(pObject->position() + door.group->position());
    // Behind the doors, so that the leaf covers it until it swings.
    pObject->toBack();
}

// Both swings are set up at once: the door opens from 0 to 500 ms, stands open until 1000 ms and
// is shut at 1500 ms. The number is a separate object that does not bend with the leaf, so it is
// hidden for that whole time.
void choosedoor::open(const Door& door) {
    const Ref<Group> number = door.number->pDisplayGroup;
    number->isVisible = false;
    swing(door, kOpen, {});
    swing(door, kShut, {.delay = kShutDelay, .onComplete = [number] { number->isVisible = true; }});
}

// The hinges are on the right, so the two left corners move.
void choosedoor::swing(const Door& door, double opening, TweenTo how) {
    // The corners hold offsets from the flat picture. For a door 200 wide the reach is 90, which
    // takes the left edge from -100 to -10, that is 10 short of the middle.
    const double reach = door.group->width() / 2 - kShortOfMiddle;
    auto& corners = door.leaf->corners;
    const auto set = [&corners, reach](double share) {
        corners[0] = Point{reach, -kPerspective} * share;
        corners[1] = Point{reach, kPerspective} * share;
    };
    how.time = kSwingTime;
    how.easing = easing::outQuad;
    // The start is read back from the corner, as y / 30, so a swing goes on from where the leaf
    // is. The caller's delay and onComplete pass through unchanged.
    tweenNumber(door.leaf, {[&corners] { return corners[1].y / kPerspective; }, set, opening}, std::move(how));
}

}  // namespace frostfin::maths

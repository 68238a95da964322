/*
 * Deals operations to hollows and their results to stones, and judges them together when checked.
 * build reads the places and styles; nextIteration clears the board, shuffles the hollows and adds
 * one operation and one stone under each id. While the child plays, the board seats stones without
 * judging them. checkResult then has the board compare the ids, and either sends wrong stones home
 * or ends the round.
 */
#include "core/booksystem/sceneitems/games/maths/matchoperations.h"

#include "core/booksystem/sceneitems/games/common/effects.h"
#include "core/booksystem/sceneitems/games/common/label.h"
#include "core/booksystem/sceneitems/games/common/layout.h"
#include "core/booksystem/sceneitems/games/maths/matching.h"
#include "core/libs/tablehelper.h"

namespace frostfin::maths {
namespace {

const ItemRegistration<matchoperations> registration("maths.matchoperations");

constexpr double kReach = 100;
constexpr Millis kWrongPause = 100ms, kWrongHomeTime = 200ms;

}  // namespace

// A stone sits in the first free hollow within reach, right or wrong, until the check.
DropTargets::Rules matchoperations::boardRules() {
    // These rules are read while pBoard is being constructed, so this function touches no members
    // itself; it just captures this for the later drop.
    return {.reach = kReach,
            .choice = DropTargets::Choice::first,
            .judge = [](const DropTargets::Piece&, const DropTargets::Target&) { return Verdict::seated; },
            .onDrop = [this](DropTargets::Piece&, DropTargets::Target&, Verdict) { playSound("snap"); },
            .homeTime = kWrongHomeTime};
}

Ref<Group> matchoperations::build(const ItemSource& source) {
    beforeBuild(source);
    pFinalPositions = positionsOf(pItemXML.required("finalpositions"));
    pInitialPositions = positionsOf(pItemXML.required("initialpositions"));
    if (pFinalPositions.size() < 2) throw XmlError("<finalpositions> needs two places at least");
    if (pInitialPositions.size() < pFinalPositions.size())
        throw XmlError("<initialpositions> needs a home for every stone");
    pStoneBackgrounds = requiredList("operationbackgrounds", "operationbg");
    pTextOffset = pointOf(pItemXML.required("textstyle"), "offset");
    // The style is not used yet; asking for it here makes a missing one fail at build instead of
    // in the first round.
    pItemXML.required("stonetextstyle");
    return pDisplayGroup;
}

void matchoperations::nextIteration() {
    beforeNextIteration();
    pBoard.clear();
    for (const Shown& shown : std::exchange(pStaticObjects, {})) shown.group->removeSelf();
    pDinamicObjects.clear();
    // Shuffling the hollows alone is enough to part the pairs: stone i takes home i, while
    // operation i takes a hollow drawn at random.
    pFinalPositions = unsortTable(pFinalPositions);

    const std::vector<DrawnOperation> operations =
        dealMatches(readOperationsAndResultTypes(currentPuzzle()), pFinalPositions.size());
    for (std::size_t i = 0; i < operations.size(); ++i) {
        // Operation and stone get the same id, the link by which the check knows a right pair.
        const std::string id = std::to_string(i);
        addOperation(id, operations[i].text(), pFinalPositions[i]);
        addStone(id, operations[i].givenResult, pInitialPositions[i]);
    }
}

void matchoperations::addOperation(const std::string& id, const std::string& text, Point place) {
    Shown operation{newGroup(pGameGroup), {}, id};
    operation.group->setPosition(place);
    if (const auto sign = pItemXML.child("operationsign"))
        newPicture(*sign, operation.group)->setPosition(pointOf(*sign, "offset"));
    operation.pText = newLabel(operation.group, pItemXML.required("textstyle"), text, pTextOffset);
    pBoard.addTarget(operation.group, id);
    pStaticObjects.push_back(operation);
}

void matchoperations::addStone(const std::string& id, const std::string& text, Point home) {
    Shown stone{newGroup(pGameGroup), {}, id};
    stone.group->setPosition(home);
    // The number of stones added so far picks the background, wrapping round when there are fewer
    // backgrounds than stones. With three, stones 0 to 4 take 0, 1, 2, 0, 1.
    const XmlNode& background = pStoneBackgrounds[pDinamicObjects.size() % pStoneBackgrounds.size()];
    newPicture(background, stone.group)->setPosition({});
    stone.pText = newLabel(stone.group, pItemXML.required("stonetextstyle"), text);
    pBoard.addPiece(stone.group, id);
    pDinamicObjects.push_back(stone);
}

// Stones in their own hollows stay through a wrong check; the others go home.
void matchoperations::checkResult() {
    if (!pBoard.sendWrongHome()) return badAnswer(reopenInput(), kWrongPause);
    playSound("completed");
    // Each burst uses the stone's current place, which by now is its own hollow.
    for (const Shown& stone : pDinamicObjects) starBurst(pGameGroup, stone.group->position());
    goodAnswer();
}

}  // namespace frostfin::maths

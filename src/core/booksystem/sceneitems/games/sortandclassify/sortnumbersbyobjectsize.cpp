/*
 * Lays one object in a row of sizes, each with its number, deals the pieces into other slots, and
 * ends the round once every piece is back where it was laid. build checks all the rows beforehand;
 * nextIteration then records the x of each piece as a slot and hands the groups to pRow. From
 * there pRow moves the pieces and reports drops to onDrop, which asks isInOrder. Pieces and slots
 * share one index, so piece m belongs in slot m, and whatever adds to one list must add to the
 * other in the same order.
 */
#include "core/booksystem/sceneitems/games/sortandclassify/sortnumbersbyobjectsize.h"

#include "core/booksystem/libs/globalfunctions.h"
#include "core/booksystem/sceneitems/games/common/effects.h"
#include "core/booksystem/sceneitems/games/common/label.h"
#include "core/booksystem/sceneitems/games/sortandclassify/ordering.h"
#include "core/libs/instructions/drag.h"
#include "core/libs/tablehelper.h"

namespace frostfin::sortandclassify {
namespace {

const ItemRegistration<sortnumbersbyobjectsize> registration("sortandclassify.sortnumbersbyobjectsize");

constexpr double kHeldScale = 1.1;
constexpr double kFirstSlotPerObject = 155;
constexpr Millis kSwap = 300ms, kLabelBounce = 1000ms, kHintDelay = 1500ms;
constexpr double kLabelBounceFrom = 0.6;
const Color kLitLabel = hex2rgb("#51cbfd");

// maxStart falls back on the minStart just read, so it is filled in after the initialiser: a
// puzzle with minstart 4 and no maxstart gets the range 4 to 4.
SizeRow rowOf(const XmlNode& puzzle) {
    SizeRow row{.count = puzzle.requiredInteger("numobjects"),
                .minStart = puzzle.integer("minstart").value_or(1),
                .step = puzzle.integer("step").value_or(1),
                .randomStep = puzzle.attribute("randomstep") == "1",
                .sizeVariation = puzzle.number("sizevariation").value_or(0)};
    row.maxStart = puzzle.integer("maxstart").value_or(row.minStart);
    return row;
}

}  // namespace

Ref<Group> sortnumbersbyobjectsize::build(const ItemSource& source) {
    beforeBuild(source);
    pObjects = pItemXML.children("objects", "item");
    if (pObjects.empty()) throw XmlError(pGameModule + " has no objects");
    // Shuffled once here and then walked in turn, so that no entry comes back before the others
    // have been shown.
    pObjects = unsortTable(pObjects);
    // The result is dropped: the call stands here for its check, since nextIteration reads the
    // style again for each label.
    pItemXML.required("textstyle");
    // A row that cannot be sorted is found on the page's first showing, not in the middle of play.
    for (const XmlNode& puzzle : pItemXML.children("puzzles", "puzzle")) try {
            checkSizeRow(rowOf(puzzle));
        } catch (const std::invalid_argument& error) {
            throw XmlError(fmt::format("{}: {}", pGameModule, error.what()));
        }
    pInstructions = make<instructions::drag>(pGameGroup, instructions::DragPath{});
    return pDisplayGroup;
}

void sortnumbersbyobjectsize::nextIteration() {
    beforeNextIteration();
    clearPieces();
    pPiecesGroup = newGroup(pGameGroup);
    pPiecesGroup->anchorChildren = true;

    // The index runs from 1, with 0 only before the first round: for three objects it goes 0, 1,
    // 2, 3 and then 3 % 3 + 1 = 1 again.
    pObjectIndex = pObjectIndex % pObjects.size() + 1;
    const XmlNode& object = pObjects[pObjectIndex - 1];
    const SizeRow row = rowOf(currentPuzzle());
    const std::vector<int> numbers = sizeNumbers(row, rng());
    const std::vector<double> scales = sizeScales(row);

    // Laid from the largest, at the right, leftwards.
    double x = kFirstSlotPerObject * row.count;
    // numbers and scales are read at k - 1 and run from the smallest, while the pieces are stored
    // from the largest: in a row of 3, pPuzzlePieces[0] has pId 3.
    for (int k = row.count; k >= 1; --k) {
        Piece piece{.group = newGroup(pPiecesGroup), .pId = k, .number = numbers[k - 1]};
        piece.picture = newPicture(object, piece.group);
        piece.picture->setPosition({});
        piece.picture->setScale(scales[k - 1]);
        piece.text = newLabel(piece.group, pItemXML.required("textstyle"), std::to_string(piece.number), kLabelOffset);
        piece.group->setPosition({x, 0});
        pSquares.push_back(x);
        // The step is the drawn width of the piece just laid: a picture 200 wide at scale 0.5
        // moves x by 100. The slots are thus spaced for the sorted row and stay so while other
        // sizes stand in them.
        x -= piece.picture->size.width * scales[k - 1];
        pPuzzlePieces.push_back(piece);
    }
    // The row keeps the place it was laid in, however its pieces move.
    pPiecesGroup->pinnedBounds = pPiecesGroup->localBounds();
    pPiecesGroup->setPosition(pGameGroup->pinnedBounds->centre() + Point{0, kRowY});

    std::vector<Point> slots;
    for (const double square : pSquares) slots.push_back({square, 0});
    pRow.emplace(
        *this, slots,
        SlotRow::Rules{
            .reorder = Reorder::swap, .onDrop = [this] { onDrop(); }, .heldScale = kHeldScale, .glideTime = kSwap});
    // The piece laid m-th goes to the slot that the shuffled order names, never the order that is already right.
    std::vector<Ref<DisplayObject>> dealt(pPuzzlePieces.size());
    const std::vector<int> order = unsortedTable(row.count);
    // order counts slots from 1: with 2, 3, 1 the largest piece goes to slot 1, the next to slot 2
    // and the smallest to slot 0.
    for (std::size_t m = 0; m < pPuzzlePieces.size(); ++m) dealt[order[m] - 1] = pPuzzlePieces[m].group;
    pRow->deal(dealt);
    pointAtFirstMove();
}

// pRow was dealt the groups, so it goes before they are discarded.
void sortnumbersbyobjectsize::clearPieces() {
    pRow.reset();
    pPuzzlePieces.clear();
    pSquares.clear();
    discard(pPiecesGroup);
}

// The result is a slot only while pRow holds the piece. Otherwise it is the length of the order,
// which is 0 when there is no row.
std::size_t sortnumbersbyobjectsize::currentSquareOf(const Piece& piece) const {
    const std::vector<Ref<DisplayObject>> order = pRow ? pRow->order() : std::vector<Ref<DisplayObject>>{};
    return std::ranges::find(order, piece.group) - order.begin();
}

bool sortnumbersbyobjectsize::isInOrder() const {
    for (std::size_t m = 0; m < pPuzzlePieces.size(); ++m)
        if (currentSquareOf(pPuzzlePieces[m]) != m) return false;
    // A game without pieces does not count as solved.
    return !pPuzzlePieces.empty();
}

void sortnumbersbyobjectsize::onDrop() {
    destroyInstructions();
    playSound("snap");
    if (!isInOrder()) return;
    endIterationAnimation();
    goodAnswer();
}

void sortnumbersbyobjectsize::endIterationAnimation() {
    playSound("completed");
    // The labels light up from the largest piece to the smallest, the first after 150 ms, the
    // second after 300 ms.
    for (std::size_t k = 0; k < pPuzzlePieces.size(); ++k)
        after(kLabelStep * static_cast<int>(k + 1), [this, k] {
            // The timers hold an index and not a reference, because clearPieces may empty the list
            // before they run.
            if (k >= pPuzzlePieces.size()) return;
            const Piece& piece = pPuzzlePieces[k];
            const Ref<Group> label = piece.text->pDisplayGroup;
            piece.text->setTextColor(kLitLabel);
            label->setScale(kLabelBounceFrom);
            tween(label, {.scale = 1, .time = kLabelBounce, .easing = easing::outElastic});
            starBurst(piece.group, label->position());
            label->toFront();
        });
}

// Until the first drop, a finger shows how: the first piece out of its place is dragged to where it belongs.
void sortnumbersbyobjectsize::pointAtFirstMove() {
    if (!pInstructions) return;
    for (std::size_t m = 0; m < pPuzzlePieces.size(); ++m)
        if (currentSquareOf(pPuzzlePieces[m]) != m) {
            // Pieces and slots are placed in pPiecesGroup, but the hint is drawn in pGameGroup, so
            // both points go through content coordinates.
            const Point from = pPiecesGroup->localToContent(pPuzzlePieces[m].group->position());
            const Point to = pPiecesGroup->localToContent(pRow->slots()[m]);
            pInstructions.as<instructions::drag>()->changePositions(pGameGroup->contentToLocal(from),
                                                                    pGameGroup->contentToLocal(to));
            pInstructions->toFront();
            pInstructions->startAnimation(kHintDelay);
            return;
        }
}

}  // namespace frostfin::sortandclassify

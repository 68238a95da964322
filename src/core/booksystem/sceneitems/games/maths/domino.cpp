/*
 * Lays out a chain of domino pieces, the first few in place and the rest dealt in shuffled order
 * to be dragged. pPuzzlePieces keeps the order of the chain, and pCurrentPiece is the index of the
 * next place to fill, so the piece before it is the open end that a drop must match. A right drop
 * goes through place(), which moves that index on and lets checkResult() see whether the puzzle is
 * done.
 */
#include "core/booksystem/sceneitems/games/maths/domino.h"

#include "core/booksystem/itembuilder.h"
#include "core/booksystem/sceneitems/games/common/effects.h"
#include "core/booksystem/sceneitems/games/maths/dominochain.h"
#include "core/libs/tablehelper.h"
#include "engine/base/log.h"

namespace frostfin::maths {
namespace {

const ItemRegistration<domino> registration("maths.domino");

constexpr double kPieceScale = 0.8, kShownScale = 1;
constexpr double kReach = 100;  // from the next place, within which a drop is judged
constexpr Millis kWrongPause = 200ms, kGrowStep = 100ms, kGrowTime = 200ms;

std::vector<Point> positionsOf(const std::vector<XmlNode>& elements) {
    std::vector<Point> positions;
    for (const XmlNode& element : elements)
        positions.push_back({element.requiredNumber("x"), element.requiredNumber("y")});
    return positions;
}

}  // namespace

Ref<Group> domino::build(const ItemSource& source) {
    beforeBuild(source);
    pFinalPositions = positionsOf(requiredList("finalpositions", "position"));
    pInitialPositions = positionsOf(requiredList("initialpositions", "position"));
    if (pFinalPositions.size() < 2) throw XmlError("a domino chain needs two places or more");
    // Looked up only so that a missing picture shows at build time; createPieceObj() needs it for
    // every piece.
    pItemXML.required("piecebase");
    return pDisplayGroup;
}

void domino::nextIteration() {
    beforeNextIteration();
    clearPieces();
    createPuzzlePieces(currentPuzzle());
}

void domino::clearPieces() {
    for (const Piece& piece : pPuzzlePieces) piece.group->removeSelf();
    pPuzzlePieces.clear();
}

void domino::createPuzzlePieces(const XmlNode& puzzle) {
    const XmlNode dots = puzzle.required("dots");
    const std::vector<XmlNode> pictures = dots.children("item");
    const int places = getLength(pFinalPositions);
    const int placed = puzzle.requiredInteger("placed");
    // At least one piece must lie in place, because onPieceDrop() reads the piece before
    // pCurrentPiece, and at least one must be left to drag.
    if (placed < 1 || placed >= places) throw XmlError("a domino puzzle places from 1 to one less than its places");
    // Value v is drawn with picture v - 1, so without a maximum the number of pictures sets the
    // highest value.
    int highest = puzzle.attribute("max") ? puzzle.requiredInteger("max") : getLength(pictures);
    // dominoHighest() returns the value unchanged when it suits the number of places; otherwise
    // its answer is used. The pictures are counted afterwards, because the corrected value may
    // need more of them.
    if (dominoHighest(places, highest) != highest) {
        logLine("correcting maxvalue");
        highest = dominoHighest(places, highest);
    }
    if (highest > getLength(pictures)) throw XmlError("a domino puzzle has fewer pictures than values");
    // Six places with two filled leave four pieces, each needing a dealing place of its own.
    if (places - placed > getLength(pInitialPositions)) throw XmlError("a domino game has too few dealing places");

    const std::vector<DominoPiece> chain = drawDominoChain(places, highest);
    for (std::size_t i = 0; i < chain.size(); ++i)
        pPuzzlePieces.push_back(createPieceObj(chain[i].left, chain[i].right, i, dots));

    std::vector<std::size_t> unplaced;
    for (std::size_t i = 0; i < pPuzzlePieces.size(); ++i) {
        Piece& piece = pPuzzlePieces[i];
        // These pieces get no drag handle, so they cannot be moved and never reach onPieceDrop().
        if (std::cmp_less(i, placed)) {
            piece.group->setPosition(pFinalPositions[i]);
            piece.pPlaced = true;
        } else {
            unplaced.push_back(i);
        }
    }
    // With two or more to place, the dealt order is never the chain's.
    const std::vector<int> order = unsortedTable(getLength(unplaced));
    for (std::size_t j = 0; j < unplaced.size(); ++j) {
        // The order counts from 1. With pieces 2, 3 and 4 unplaced and an order of 3 1 2, piece 4
        // goes to the first dealing place.
        Piece& piece = pPuzzlePieces[unplaced[order[j] - 1]];
        piece.group->setPosition(pInitialPositions[j]);
        // The callback keeps the index and looks the piece up at the time of the drop, so it holds
        // no reference into a vector that each round refills.
        piece.drag =
            makeDraggable(piece.group, {.onDrop = [this, index = piece.index] { onPieceDrop(pPuzzlePieces[index]); }});
    }
    // With two pieces placed, 0 and 1 are filled and 2 is the next place.
    pCurrentPiece = placed;
}

domino::Piece domino::createPieceObj(int left, int right, std::size_t index, const XmlNode& dots) {
    const std::vector<XmlNode> pictures = dots.children("item");
    Piece piece{.group = newGroup(pGameGroup), .pLeft = left, .pRight = right, .index = index};
    newPicture(pItemXML.required("piecebase"), piece.group)->setPosition({});
    const double y = dots.number("y").value_or(0);
    piece.leftHalf = newPicture(pictures[left - 1], piece.group);
    piece.leftHalf->setPosition({dots.number("leftdotx").value_or(0), y});
    piece.rightHalf = newPicture(pictures[right - 1], piece.group);
    piece.rightHalf->setPosition({dots.number("rightdotx").value_or(0), y});
    piece.group->setScale(kPieceScale);
    return piece;
}

// Only the next place is judged; a drop anywhere else sends the piece home without an answer.
void domino::onPieceDrop(Piece& piece) {
    const Point place = pFinalPositions[pCurrentPiece];
    if ((piece.group->position() - place).length() >= kReach) return piece.drag->goHome();
    // Values are compared, not positions in the chain: after a piece 3-5, the left half must be 5.
    // The local `place` hides the method of that name, hence `this->`.
    if (piece.pLeft == pPuzzlePieces[pCurrentPiece - 1].pRight) return this->place(piece);
    piece.drag->goHome();
    badAnswer(reopenInput(), kWrongPause);
}

void domino::place(Piece& piece) {
    starBurst(pGameGroup, piece.group->position());
    // Must come before the index moves on, or the piece would glide to the place after its own.
    piece.drag->glideTo(pFinalPositions[pCurrentPiece]);
    // A placed piece can no longer be picked up, so it cannot be judged a second time.
    piece.drag->isEnabled = false;
    piece.pPlaced = true;
    ++pCurrentPiece;
    dispatch(Event("gameOK"));
    playSound("iterationok");
    checkResult();
}

void domino::checkResult() {
    // Runs after each right drop and does nothing until the last piece is marked as placed.
    if (!std::ranges::all_of(pPuzzlePieces, &Piece::pPlaced)) return;
    goodAnswer();
    // The wave follows the chain: the first piece starts at 100 ms, the second at 200 ms.
    for (const Piece& piece : pPuzzlePieces) itemEndAnimation(piece, kGrowStep * (piece.index + 1));
}

void domino::itemEndAnimation(const Piece& piece, Millis delay) {
    // The callback holds its own reference to the group, so it does not rely on the piece still
    // being in pPuzzlePieces when the growth ends.
    const Ref<Group> group = piece.group;
    tween(group, {.scale = kShownScale,
                  .time = kGrowTime,
                  .delay = delay,
                  .easing = easing::outQuad,
                  .onComplete = [this, group] {
                      starBurst(pGameGroup, group->position());
                      tween(group, {.scale = kPieceScale, .time = kGrowTime, .easing = easing::outQuad});
                  }});
}

}  // namespace frostfin::maths

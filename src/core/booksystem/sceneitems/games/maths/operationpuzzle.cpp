/*
 * Runs a puzzle whose pieces hide a picture and vanish as operations are laid on their results.
 * nextIteration places a background, then deals pairs: a fixed result piece and a draggable
 * operation that knows the place of its result. onPieceDrop checks the distance to that place,
 * sends a wrong piece home or uncovers a part of the picture, and counts the pairs solved. After
 * the last pair, showPicture presents the picture and reports the good answer when it has slid
 * away.
 */
#include "core/booksystem/sceneitems/games/maths/operationpuzzle.h"

#include "core/booksystem/sceneitems/games/common/effects.h"
#include "core/booksystem/sceneitems/games/common/label.h"
#include "core/booksystem/sceneitems/games/common/layout.h"
#include "core/booksystem/sceneitems/games/common/lift.h"
#include "core/booksystem/sceneitems/games/maths/matching.h"
#include "core/libs/canvas.h"
#include "core/libs/magicmoveobject.h"
#include "core/libs/tablehelper.h"

namespace frostfin::maths {
namespace {

const ItemRegistration<operationpuzzle> registration("maths.operationpuzzle");

constexpr double kReach = 100, kShownScale = 1.3, kShownTurn = -10;
constexpr Millis kWrongPause = 100ms, kHomeTime = 400ms, kFadeTime = 250ms, kShowTime = 300ms, kShowPause = 1300ms,
                 kSlideTime = 700ms;

}  // namespace

Ref<Group> operationpuzzle::build(const ItemSource& source) {
    beforeBuild(source);
    pInitialPositions = positionsOf(pItemXML.required("initialpositions"));
    pFinalPositions = positionsOf(pItemXML.required("finalpositions"));
    if (pInitialPositions.size() < 2) throw XmlError("<initialpositions> needs two homes at least");
    if (pFinalPositions.size() < pInitialPositions.size())
        throw XmlError("<finalpositions> needs a place for every home");
    // The backgrounds are shuffled once; the rounds then walk through them in this order and wrap
    // round, so none repeats before all have been shown.
    pXMLBackgrounds = unsortTable(requiredList("backgrounds", "item"));
    pItemXML.required("piecebase");
    pItemXML.required("textstyle");
    return pDisplayGroup;
}

void operationpuzzle::nextIteration() {
    beforeNextIteration();
    for (const Piece& piece : std::exchange(pDraggablePieces, {})) piece.group->removeSelf();
    for (const Piece& piece : std::exchange(pResultPieces, {})) piece.group->removeSelf();
    discard(pPuzzleBackground);
    pCurrentPiece = 1;

    pPuzzleBackground = newPicture(pXMLBackgrounds[pBackgroundCursor]);
    pBackgroundCursor = (pBackgroundCursor + 1) % pXMLBackgrounds.size();

    const XmlNode& puzzle = currentPuzzle();
    const int pairs = static_cast<int>(pInitialPositions.size());
    OperationSettings settings = readOperations(puzzle);
    settings.maximum = puzzleMaximum(puzzle.requiredInteger("min"), settings.maximum, pairs);
    const std::vector<DrawnOperation> operations = dealMatches(settings, pairs);
    // Two separate shuffles keep an operation's home from hinting at its result's place. If places
    // starts with 3, result 0 lies at the third final position, and operation 0 gets that same
    // point as its solution.
    const std::vector<int> homes = unsortedTable(pairs), places = unsortedTable(pairs);
    for (int i = 0; i < pairs; ++i) {
        const Point place = pFinalPositions[places[i] - 1];
        addOperation(operations[i].text(), pInitialPositions[homes[i] - 1], place, i);
        // Results are added in id order, so a piece's id is also its index in pResultPieces;
        // uncover relies on this.
        pResultPieces.push_back(newPiece(operations[i].givenResult, place, i));
    }
}

operationpuzzle::Piece operationpuzzle::newPiece(const std::string& text, Point place, std::size_t id) {
    const Ref<Group> group = newGroup(pGameGroup);
    group->setPosition(place);
    newPicture(pItemXML.required("piecebase"), group)->setPosition({});
    const XmlNode style = pItemXML.required("textstyle");
    return {group, newLabel(group, style, text, pointOf(style, "text")), {}, id};
}

void operationpuzzle::addOperation(const std::string& text, Point home, Point solution, std::size_t id) {
    // The piece stays at the origin because the tilting group around it carries the position.
    Piece piece = newPiece(text, {}, id);
    piece.solution = solution;
    const Ref<MagicMoveObject> tilting = newMagicMoveObject(pGameGroup, piece.group);
    tilting->setPosition(home);
    // The index is taken before the piece is added, so it is the place the piece will have. The
    // callbacks look the piece up by it, as this local copy ends with the function and the vector
    // may move its elements.
    const std::size_t index = pDraggablePieces.size();
    // A piece on its way home takes no touches.
    piece.drag = makeLiftable(tilting,
                              gated({.isOpen = [this, index] { return !pDraggablePieces[index].drag->isGliding(); },
                                     .onDrop = [this, index] { onPieceDrop(pDraggablePieces[index]); }}),
                              Pivot::backToCentre);
    // From here on the piece is known by its outer group, whose position is compared on a drop and
    // which is faded and removed.
    piece.group = tilting;
    pDraggablePieces.push_back(piece);
}

// Only its own result takes an operation; anywhere else, even on a result of the same value, it is wrong.
void operationpuzzle::onPieceDrop(Piece& piece) {
    // A piece exactly 100 away already counts as wrong; 99 is within reach.
    if (distance(piece.group->position(), piece.solution) >= kReach) {
        piece.drag->goHome(kHomeTime);
        return badAnswer(reopenInput(), kWrongPause);
    }
    piece.drag->glideTo(piece.solution);
    // A solved piece can no longer be lifted, so it cannot be counted twice.
    piece.drag->isEnabled = false;
    starBurst(pGameGroup, piece.solution);
    uncover(piece);
    // The counter starts at 1. With four pairs, the first three right drops make it 2, 3 and 4 and
    // play goes on; the fourth makes it 5 and ends the puzzle.
    if (++pCurrentPiece <= static_cast<int>(pDraggablePieces.size())) {
        dispatch(Event("gameOK"));
        playSound("gameok");
        return;
    }
    playSound("completed");
    closeInput();
    showPicture();
}

void operationpuzzle::uncover(Piece& piece) {
    // The groups are hidden but stay in their lists, so indices and ids keep fitting until the
    // next round removes them.
    for (const Ref<Group>& group : {piece.group, pResultPieces[piece.pId].group})
        tween(group, {.alpha = 0, .time = kFadeTime, .onComplete = [group] { group->isVisible = false; }});
}

// The whole picture is held up to be seen, and then carried away.
void operationpuzzle::showPicture() {
    const Ref<Image> picture = pPuzzleBackground;
    picture->toFront();
    tween(picture, {.scale = kShownScale, .rotation = kShownTurn, .time = kShowTime, .easing = easing::outQuad});
    // The pause runs from the start of the 300 ms turn, so the enlarged picture rests for about a
    // second before it leaves.
    after(kShowPause, [this, picture] {
        // The goal lies a full picture width beyond the canvas width, which leaves room for the
        // enlarged size. The answer is reported on completion, so the next round does not replace
        // the picture while it is still sliding.
        tween(picture, {.x = kCanvas.width + picture->width(),
                        .time = kSlideTime,
                        .easing = easing::inQuad,
                        .onComplete = [this] { goodAnswer(kWrongPause, true); }});
    });
}

}  // namespace frostfin::maths

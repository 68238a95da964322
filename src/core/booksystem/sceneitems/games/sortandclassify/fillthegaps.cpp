/*
 * Runs a drag puzzle whose pieces and gaps share one index: entry i of pPuzzlePieces is both loose
 * piece i and the record of the gap that fits it. A round clears the old board, reads the pieces
 * from XML, then deals each one either into its gap or to a waiting place with a drag. Letting go
 * leads to one of two judges. Without a check button the drop itself decides and pCurrentPiece
 * counts towards the end; with one, drops only record who sits where, and checkResult compares
 * those records.
 */
#include "core/booksystem/sceneitems/games/sortandclassify/fillthegaps.h"

#include "core/booksystem/itembuilder.h"
#include "core/booksystem/sceneitems/games/common/effects.h"
#include "core/booksystem/sceneitems/games/common/layout.h"
#include "core/booksystem/sceneitems/games/common/lift.h"
#include "core/booksystem/soundmanager.h"
#include "core/config.h"
#include "core/libs/instructions/drag.h"
#include "core/libs/tablehelper.h"

namespace frostfin::sortandclassify {
namespace {

const ItemRegistration<fillthegaps> registration("sortandclassify.fillthegaps");

const std::string kVoices = "books/common/speech/";

}  // namespace

// The optional originalpositions node is a switch for the whole game. With it, waiting places come
// from this shared list and surplus pieces start solved; without it, each item must carry its own
// waiting place and every piece starts loose.
Ref<Group> fillthegaps::build(const ItemSource& source) {
    beforeBuild(source);
    if (const auto positions = pItemXML.child("originalpositions")) pPositions = positionsOf(*positions);
    return pDisplayGroup;
}

std::vector<XmlNode> fillthegaps::piecesOf(const XmlNode& puzzle) const {
    // The language is appended with no separator, so "es" looks for a node "pieceses". A localised
    // node replaces the common one entirely; the two lists are not merged.
    const std::string localised = "pieces" + gConfig->getLanguage();
    const XmlNode pieces = puzzle.child(localised) ? puzzle.required(localised) : puzzle.required("pieces");
    // Called only for its check; the result is dropped.
    pieces.required("item");
    return pieces.children("item");
}

void fillthegaps::nextIteration() {
    beforeNextIteration();
    // The exchange empties the member first and keeps the old pieces alive in a temporary until
    // the loop ends.
    for (const Piece& piece : std::exchange(pPuzzlePieces, {})) piece.group->removeSelf();
    discard(pPuzzleBase);
    // Must be reset before the deal below, because startInPlace counts its pieces in it.
    pCurrentPiece = 1;

    const XmlNode& puzzle = currentPuzzle();
    if (const auto base = puzzle.child("base")) {
        pPuzzleBase = newObjectFromXML(*base, pResourcePath, pGameGroup).object;
        if (pPuzzleBase) pPuzzleBase->setPosition(base->position());
    }
    createPuzzlePieces(piecesOf(puzzle), puzzle.number("initscale").value_or(1));

    // Pieces beyond the homes start in their gaps; which ones, and which home each other piece takes, is drawn.
    const bool hasHomes = pItemXML.child("originalpositions").has_value();
    // With 8 pieces and 5 homes, 3 pieces start solved and draws 3 to 7 take homes 0 to 4. With
    // more homes than pieces the result is held at 0, and the last homes stay unused.
    const int inPlace = hasHomes ? std::max(0, pNumPieces - getLength(pPositions)) : 0;
    const std::vector<int> order = unsortedTable(pNumPieces);
    for (int i = 0; i < pNumPieces; ++i) {
        const std::size_t index = order[i] - 1;
        if (i < inPlace)
            startInPlace(pPuzzlePieces[index], index);
        else
            makeLoose(index, hasHomes ? pPositions[i - inPlace] : pPuzzlePieces[index].original);
    }
    // Comes after the deal, since the hint needs to know which pieces are solved and where the
    // loose ones wait.
    if (pIteration == 1) showHint();
}

// On the first picture of a play, a finger shows a piece going into its gap, until one is put into any.
void fillthegaps::showHint() {
    destroyInstructions();
    for (const Piece& piece : pPuzzlePieces) {
        if (piece.solved) continue;
        pInstructions = make<instructions::drag>(pGameGroup, instructions::DragPath{piece.original, piece.solution});
        pInstructions->startAnimation(kHintDelay);
        return;
    }
}

void fillthegaps::createPuzzlePieces(const std::vector<XmlNode>& items, double initScale) {
    pPuzzlePieces.reserve(items.size());
    for (const XmlNode& item : items) {
        const Ref<Image> image = newPicture(item);
        // The picture sits at its group's origin, so the group's position can be compared directly
        // with a gap's centre.
        image->setPosition({});
        image->rotation = item.number("rotation").value_or(0);
        Piece piece{.group = newMagicMoveObject(pGameGroup, image),
                    .solution = {item.requiredNumber("left"), item.requiredNumber("top")},
                    .initScale = initScale,
                    .pAudioFile = item.attribute("audiofile").value_or("")};
        // With a shared list the waiting place stays unset here; startInPlace or makeLoose fills
        // it in during the deal.
        if (!pItemXML.child("originalpositions"))
            piece.original = {item.requiredNumber("originalleft"), item.requiredNumber("originaltop")};
        pPuzzlePieces.push_back(std::move(piece));
    }
    pNumPieces = getLength(pPuzzlePieces);
}

// Makes no drag, so the piece cannot be lifted. Its pPlacedInto must equal its own index:
// checkResult would otherwise call sendHome, which uses the drag this piece lacks. Clearing pEmpty
// makes the checked game refuse other pieces here.
void fillthegaps::startInPlace(Piece& piece, std::size_t index) {
    piece.group->setPosition(piece.solution);
    piece.group->setScale(1);
    piece.original = piece.solution;
    piece.solved = true;
    piece.pPlacedInto = index;
    piece.pEmpty = false;
    ++pCurrentPiece;
}

// The callbacks keep the index and look the piece up when they run, so the list must keep its
// order and size for as long as the drags are in use.
void fillthegaps::makeLoose(std::size_t index, Point home) {
    Piece& piece = pPuzzlePieces[index];
    piece.original = home;
    piece.group->setPosition(home);
    piece.group->setScale(piece.initScale);
    // A piece on its way takes no touches; one let go while input is closed goes home unjudged.
    piece.drag = makeLiftable(
        piece.group,
        gated({.isOpen = [this, index] { return !pPuzzlePieces[index].drag->isGliding(); },
               .onLift = [this, index] { onLift(index); },
               .onDrop = [this, index] { isCheckMode() ? onPieceTouchWithCheck(index) : onPieceTouch(index); },
               .onAbort = [this, index] { sendHome(pPuzzlePieces[index]); }}),
        Pivot::backToCentre);
}

void fillthegaps::onLift(std::size_t index) {
    // Frees the gap at once, so a piece lifted and dropped again over the same gap finds it empty.
    // In the game without a button loose pieces are never seated, and this changes nothing.
    unseat(pPuzzlePieces[index]);
}

void fillthegaps::onPieceTouch(std::size_t index) {
    Piece& piece = pPuzzlePieces[index];
    // Taken before the glide moves the piece, so the stars burst where it was let go.
    const Point dropped = piece.group->position();
    // The limit itself is a miss: 99 away is accepted, 100 is not. Only the piece's own gap is
    // measured, so landing on another gap is simply a wrong answer.
    if (distance(dropped, piece.solution) >= kReach) {
        playSound("snap");
        sendHome(piece);
        return badAnswer(reopenInput(), kWrongPause);
    }
    destroyInstructions();
    piece.drag->glideTo(piece.solution, kSnapTime);
    piece.drag->isEnabled = false;
    piece.solved = true;
    piece.group->alpha = 1;
    starBurst(pGameGroup, dropped);
    if (!piece.pAudioFile.empty()) gSoundManager->directPlayVoiceOff(piece.pAudioFile, kVoices);
    playSound("gameok");
    // With 3 pieces of which 1 started in place, the count begins at 2. The first right drop makes
    // it 3 and play goes on; the second makes it 4, and the round ends.
    if (++pCurrentPiece <= pNumPieces) return dispatch(Event("gameOK"));
    closeInput();
    pTimer = after(kBeforeGoodAnswer, [this] {
        playSound("gamecompleted");
        goodAnswer();
    });
}

// Only the nearest gap counts: a piece that finds it taken goes home, even with another free one in reach.
void fillthegaps::onPieceTouchWithCheck(std::size_t index) {
    Piece& piece = pPuzzlePieces[index];
    const std::size_t gap = nearestGap(piece);
    // The kNoGap test has to come first, as that value is no valid index for the two tests after
    // it. A refused drop costs nothing here: the piece goes home without a wrong answer.
    if (gap == kNoGap || distance(piece.group->position(), pPuzzlePieces[gap].solution) >= kCheckedReach ||
        !pPuzzlePieces[gap].pEmpty)
        return sendHome(piece);
    destroyInstructions();
    seat(index, gap);
    piece.drag->glideTo(pPuzzlePieces[gap].solution, kSnapTime);
    playSound("snap");
}

std::size_t fillthegaps::nearestGap(const Piece& piece) const {
    std::size_t nearest = kNoGap;
    for (std::size_t gap = 0; gap < pPuzzlePieces.size(); ++gap)
        if (nearest == kNoGap || distance(piece.group->position(), pPuzzlePieces[gap].solution) <
                                     distance(piece.group->position(), pPuzzlePieces[nearest].solution))
            nearest = gap;
    return nearest;
}

// Writes to two entries that usually differ: seating piece 2 in gap 0 sets pPlacedInto of entry 2
// and pEmpty of entry 0, wherever piece 0 itself may be. The caller must have made sure that the
// gap is free.
void fillthegaps::seat(std::size_t index, std::size_t gap) {
    pPuzzlePieces[index].pPlacedInto = gap;
    pPuzzlePieces[gap].pEmpty = false;
    pPuzzlePieces[index].group->alpha = 1;
}

void fillthegaps::unseat(Piece& piece) {
    // Makes a repeated call harmless, as when a lifted piece is dropped badly and sendHome unseats
    // it again.
    if (piece.pPlacedInto == kNoGap) return;
    pPuzzlePieces[std::exchange(piece.pPlacedInto, kNoGap)].pEmpty = true;
}

// Home at its own scale; the lift's spring back to scale 1 is overtaken.
void fillthegaps::sendHome(Piece& piece) {
    // Matters for pieces sent home by checkResult, which still hold their gaps; a piece just
    // dropped gave its gap up when it was lifted.
    unseat(piece);
    piece.drag->goHome(kHomeTime);
    piece.group->alpha = 1;
    tween(piece.group, {.scale = piece.initScale, .time = kHomeTime, .easing = easing::outQuad});
}

void fillthegaps::checkResult() {
    bool allRight = true;
    for (std::size_t index = 0; index < pPuzzlePieces.size(); ++index) {
        Piece& piece = pPuzzlePieces[index];
        // Right pieces stay where they are. If pieces 0 and 1 have swapped gaps and 2 is right, 0
        // and 1 go home and 2 remains; a piece still waiting outside the gaps counts as wrong too.
        if (piece.pPlacedInto == index) continue;
        allRight = false;
        sendHome(piece);
    }
    if (!allRight) return badAnswer(reopenInput(), kWrongPause);
    playSound("completed");
    goodAnswer();
    for (const Piece& piece : pPuzzlePieces) starBurst(pGameGroup, piece.solution);
}

}  // namespace frostfin::sortandclassify

/*
 * Deals boards on which a loose piece is judged against one stored solution, not against whichever
 * hollow it is dropped on. build() reads the positions and items once; nextIteration() then clears
 * the old board, shuffles the hollows and pairs start i with hollow i, and starts left over get
 * distractors. A drop goes from the drag's callback to onPieceTouch(), which sends the piece home
 * or snaps it in and then lets checkResult() decide whether the round is over. pIndex carries over
 * between rounds, so items are dealt in turn from a list shuffled once.
 */
#include "core/booksystem/sceneitems/games/sortandclassify/woodpuzzle.h"

#include "core/booksystem/itembuilder.h"
#include "core/booksystem/libs/globalfunctions.h"
#include "core/booksystem/sceneitems/games/common/effects.h"
#include "core/booksystem/sceneitems/games/common/layout.h"
#include "core/booksystem/sceneitems/games/common/lift.h"
#include "core/booksystem/soundmanager.h"
#include "core/libs/instructions/drag.h"
#include "core/libs/tablehelper.h"

namespace frostfin::sortandclassify {
namespace {

const ItemRegistration<woodpuzzle> registration("sortandclassify.woodpuzzle");

const std::string kVoices = "books/common/speech/";

}  // namespace

Ref<Group> woodpuzzle::build(const ItemSource& source) {
    beforeBuild(source);
    pFinalPositions = positionsOf(pItemXML.required("finalpositions"));
    const XmlNode starts = pItemXML.required("initpositions");
    pInitPositions = positionsOf(starts);
    // More starts than hollows are allowed, and the surplus sets the number of distractors: 4
    // hollows and 6 starts give two.
    if (pInitPositions.size() < pFinalPositions.size())
        throw XmlError("<initpositions> needs a start for every one of the <finalpositions>");
    pReshuffleStarts = starts.flag("random");
    const XmlNode items = pItemXML.required("items");
    pItemsPath = items.attribute("path").value_or(pResourcePath);
    pItemsXML = unsortTable(requiredList("items", "item"));
    return pDisplayGroup;
}

void woodpuzzle::nextIteration() {
    beforeNextIteration();
    // The lists are emptied first, so the indices that addPiece() takes from the list's size start
    // at 0 again.
    for (const Piece& piece : std::exchange(pPuzzlePieces, {})) piece.group->removeSelf();
    for (const Silhouette& silhouette : std::exchange(pFinalPieces, {})) silhouette.image->removeSelf();

    // Without the random flag the starts keep their page order, so distractors lie at the last
    // ones listed; the hollows are shuffled either way.
    if (pReshuffleStarts) pInitPositions = unsortTable(pInitPositions);
    pFinalPositions = unsortTable(pFinalPositions);
    pPuzzlePieces.reserve(pInitPositions.size());
    for (std::size_t i = 0; i < pFinalPositions.size(); ++i) {
        const XmlNode& item = nextItem();
        const int id = static_cast<int>(i) + 1;
        pFinalPieces.push_back(newSilhouette(item, id, pFinalPositions[i]));
        addPiece(item, id, pInitPositions[i], pFinalPositions[i]);
    }
    // With 6 items, 4 hollows and 6 starts, a board uses up all 6 items and pIndex is back at 0.
    // The extra step below moves it to 1, so the next board deals items 1 to 4 to the hollows and
    // leaves 5 and 0 as distractors.
    const bool hasDistractors = pInitPositions.size() > pFinalPositions.size();
    for (std::size_t i = pFinalPositions.size(); i < pInitPositions.size(); ++i)
        addPiece(nextItem(), kDistractor, pInitPositions[i], kNowhere);
    // With as many starts as items, the next board begins one item further on, so that boards differ.
    if (hasDistractors && pInitPositions.size() == pItemsXML.size()) nextItem();
    if (pIteration == 1) showHint();
}

const XmlNode& woodpuzzle::nextItem() {
    const XmlNode& item = pItemsXML[pIndex];
    // Wraps at the end of the list, so a board with more starts than items shows some item twice.
    pIndex = (pIndex + 1) % getLength(pItemsXML);
    return item;
}

// An item's own hollow, or its picture in black.
woodpuzzle::Silhouette woodpuzzle::newSilhouette(const XmlNode& item, int id, Point place) {
    const auto hollow = item.child("place");
    const Ref<Image> image = newImageFromXML(hollow ? *hollow : item, pItemsPath, pGameGroup);
    if (!image) throw XmlError("a wood puzzle item names no picture");
    if (!hollow) image->tint = kBlack;
    image->setPosition(place);
    return {image, id};
}

void woodpuzzle::addPiece(const XmlNode& item, int id, Point home, Point solution) {
    const bool isDrawn = item.child("place").has_value();
    // With a <place>, the item only wraps its pictures and must have an <image>; without one, the
    // item is itself the picture and a <shadow> in it is ignored.
    const XmlNode element = isDrawn ? item.required("image") : item;
    const Ref<Group> group = newGroup(pGameGroup);
    group->anchorChildren = true;
    Ref<Image> shadow;
    if (const auto under = item.child("shadow"); under && isDrawn) {
        shadow = newImageFromXML(*under, pResourcePath, group);
        if (!shadow) throw XmlError("a wood puzzle shadow names no picture");
        // The picture will sit at the group's origin, so the shadow keeps just its offset from it:
        // a shadow at (110, 125) and an image at (100, 100) give (10, 25).
        shadow->setPosition(under->position() - element.position());
    }
    const Ref<Image> image = newImageFromXML(element, pItemsPath, group);
    if (!image) throw XmlError("a wood puzzle item names no picture");
    image->setPosition({});

    // The callbacks below hold this index, not a reference, because the piece is still a local
    // that is moved into the list at the end. It must stay the slot that push_back() fills.
    const std::size_t index = pPuzzlePieces.size();
    Piece piece{.group = newMagicMoveObject(pGameGroup, group),
                .image = image,
                .pId = id,
                .solution = solution,
                .original = home,
                .pShadow = shadow,
                .audioFile = id == kDistractor ? "" : item.attribute("audiofile").value_or("")};
    // The group has to stand at home before the solution is worked out, which measures how far the
    // picture lies from it. With home (200, 300) and the picture at (200, 290) the offset is (0,
    // -10), so a hollow at (500, 400) gives the solution (500, 410).
    piece.group->setPosition(home);
    // The shadow widens the piece below; its picture is what must lie on the hollow.
    if (id != kDistractor) piece.solution = solution - (pGameGroup->contentToLocal(image->localToContent({})) - home);
    // A piece on its way takes no touches; one let go while input is closed goes home unjudged.
    piece.drag = makeLiftable(piece.group,
                              gated({.isOpen = [this, index] { return !pPuzzlePieces[index].drag->isGliding(); },
                                     .onDrop = [this, index] { onPieceTouch(index); }}),
                              Pivot::staysAtGrab);
    pPuzzlePieces.push_back(std::move(piece));
}

void woodpuzzle::onPieceTouch(std::size_t index) {
    Piece& piece = pPuzzlePieces[index];
    const Point dropped = piece.group->position();
    // Exactly 100 away is still a miss. A distractor's solution is so far off that it ends up here
    // from anywhere on the board.
    if (distance(dropped, piece.solution) >= kReach) {
        playSound("snap");
        dispatch(Event("gameKO"));
        piece.drag->goHome(kHomeTime);
        return;
    }
    destroyInstructions();
    // Must be set before checkResult() below, which counts placed pieces.
    piece.pPlaced = true;
    piece.drag->isEnabled = false;
    piece.group->alpha = 1;
    piece.drag->glideTo(piece.solution, kSnapTime);
    // The timer holds the shadow itself, not the piece, so it still works if the list is emptied
    // before it fires.
    if (const Ref<Image> shadow = piece.pShadow) after(kSnapTime, [shadow] { shadow->isVisible = false; });
    starBurst(pGameGroup, dropped);
    playSound("iterationok");
    if (!piece.audioFile.empty()) gSoundManager->directPlayVoiceOff(piece.audioFile, kVoices);
    checkResult();
}

void woodpuzzle::checkResult() {
    // Distractors count as done wherever they lie, so a board with 4 hollows and 6 pieces ends at
    // the fourth right drop.
    const bool done = std::ranges::all_of(pPuzzlePieces,
                                          [](const Piece& piece) { return piece.pId == kDistractor || piece.pPlaced; });
    if (!done) return;
    // Closed at once, so that a leftover distractor cannot be dropped and judged wrong in the
    // second before goodAnswer().
    closeInput();
    pTimer = after(kBeforeGoodAnswer, [this] { goodAnswer(); });
}

// On the first board of a play, a finger shows a piece going into its hollow, until one is put into any.
void woodpuzzle::showHint() {
    destroyInstructions();
    // The front piece has a hollow because nextIteration() adds the real ones first; a distractor
    // would send the finger off to kNowhere.
    const Piece& piece = pPuzzlePieces.front();
    pInstructions = make<instructions::drag>(pGameGroup, instructions::DragPath{piece.original, piece.solution});
    pInstructions->startAnimation(kHintDelay);
}

}  // namespace frostfin::sortandclassify

/*
 * Draws words, sorts them, and deals their pieces shuffled into a vertical SlotRow that handles
 * the dragging. The row holds the order on screen, while pPuzzlePieces ties each group back to its
 * word. After every drop the words are read from the row and tested, and the round is closed once
 * they are in order.
 */
#include "core/booksystem/sceneitems/games/language/sortalphabetically.h"

#include "core/booksystem/sceneitems/games/common/label.h"
#include "core/booksystem/sceneitems/games/language/alphabetical.h"
#include "core/libs/instructions/drag.h"
#include "core/libs/wallet/wallet.h"

namespace frostfin::language {
namespace {

const ItemRegistration<sortalphabetically> registration("language.sortalphabetically");

constexpr double kColumnX = 600, kColumnMiddle = 480, kGap = 2;
constexpr Point kText{50, 0}, kPicture{-201, -3};
constexpr Size kIcon{118, 118};
constexpr double kHeldScale = 1.1, kHeldAlpha = 0.6;

}  // namespace

Ref<Group> sortalphabetically::build(const ItemSource& source) {
    beforeBuild(source);
    for (const char* needed : {"squarebg", "textstyle"}) pItemXML.required(needed);
    pDiccionary = newWordPool({.hasImage = true});
    return pDisplayGroup;
}

void sortalphabetically::nextIteration() {
    beforeNextIteration();
    if (pRow) pRow->clear();
    pPuzzlePieces.clear();
    // At least one word is dealt, even if the puzzle asks for zero or fewer.
    const int count =
        std::max(1, pCurrentPuzzle ? pCurrentPuzzle->integer("numwords").value_or(kUsualWords) : kUsualWords);
    std::vector<Word> words;
    for (int i = 0; i < count; ++i) words.push_back(pDiccionary.next());
    std::ranges::stable_sort(words, comesBefore, &Word::word);

    std::vector<Ref<DisplayObject>> shuffled;
    // The pieces are made in sorted order and only the list of groups is shuffled, so
    // pPuzzlePieces stays alphabetical.
    for (const Word& word : words) pPuzzlePieces.push_back({newPiece(word), word.word});
    for (const Piece& piece : unsortTable(pPuzzlePieces)) shuffled.push_back(piece.group);

    const double height = pItemXML.required("squarebg").requiredNumber("height");
    std::vector<Point> slots;
    // Each slot is the centre of a piece. With three words and a height of 100 the centres lie at
    // 480 - 150 + 50 = 380, then 482 and 584.
    for (int k = 0; k < count; ++k)
        slots.push_back({kColumnX, kColumnMiddle - count * height / 2 + k * (height + kGap) + height / 2});
    pRow = std::make_unique<SlotRow>(*this, slots,
                                     SlotRow::Rules{.reorder = Reorder::insert,
                                                    .axis = SlotRow::Axis::vertical,
                                                    .onDrop = [this] { onDrop(); },
                                                    .heldScale = kHeldScale,
                                                    .heldAlpha = kHeldAlpha,
                                                    .glideTime = kGlide});
    pRow->deal(shuffled);

    // The flag is cleared whatever the count, so a first round of one word uses up the hint. The
    // count check also guards slots[1].
    if (std::exchange(pHintWanted, false) && count > 1) {
        pInstructions = make<instructions::drag>(pGameGroup, instructions::DragPath{slots[0], slots[1]});
        pInstructions->startAnimation();
    }
}

// The word is written beside its picture, which is cut round by the item's mask.
Ref<Group> sortalphabetically::newPiece(const Word& word) {
    const Ref<Group> piece = newGroup(pGameGroup);
    newPicture(pItemXML.required("squarebg"), piece);
    const Ref<Image> icon = newImage(piece, "books/common/icons/" + word.image->file, kIcon);
    // Without an icon the piece still gets its word.
    if (icon) {
        icon->setPosition(kPicture);
        icon->mask = loadMask(pResourcePath + "sortalphabetically/mask.png");
    }
    newLabel(piece, pItemXML.required("textstyle"), writtenSmall(word.word), kText);
    return piece;
}

std::vector<std::string> sortalphabetically::shownOrder() const {
    std::vector<std::string> words;
    // The search relies on the row holding only groups from pPuzzlePieces; the result is
    // dereferenced without a check, so nothing else may be dealt into it.
    for (const auto& object : pRow->order())
        words.push_back(std::ranges::find(pPuzzlePieces, object, &Piece::group)->word);
    return words;
}

// Two equal words may stand either way round.
bool sortalphabetically::isFinished() const {
    return isAlphabetical(shownOrder());
}

void sortalphabetically::onDrop() {
    playSound("snap");
    // The hint goes at the first drop, whether or not that drop puts the column in order.
    destroyInstructions();
    if (!isFinished()) return;
    // Input closes before the coins are paid, so that another drop cannot finish the same round
    // again.
    closeInput();
    endIterationAnimation();
    goodAnswer();
}

void sortalphabetically::endIterationAnimation() {
    Millis delay = 0ms;
    for (const auto& object : pRow->order()) {
        // The delay grows before it is used, so three words pay after 150, 300 and 450 ms, 21
        // coins in all. Each callback captures its own copy of the Ref, not the loop's reference,
        // and asks for the piece's position only when it fires.
        delay += kCoinStagger;
        after(delay, [object] { gWallet->addCoins(kCoinsPerWord, object->localToContent({})); });
    }
    playSound("completed");
}

}  // namespace frostfin::language

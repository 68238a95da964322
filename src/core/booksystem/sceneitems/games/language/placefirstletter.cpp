/*
 * Shows a picture and its word with the first letter set apart over a slot, and deals letter
 * pieces, one of which belongs there. build keeps only words whose first letter is in the item's
 * list; nextIteration clears the board, picks a word, lays it out with writeWord, which also adds
 * the drop target, and hands the options to dealPieces. Target and pieces are matched by the
 * letter itself. The drop rules answer a wrong drop and pass a right one to onRightDrop, which
 * speaks the word and ends the round.
 */
#include "core/booksystem/sceneitems/games/language/placefirstletter.h"

#include "core/booksystem/sceneitems/games/common/effects.h"
#include "core/booksystem/sceneitems/games/common/label.h"
#include "core/booksystem/sceneitems/games/common/layout.h"
#include "core/libs/magicmoveobject.h"
#include "engine/data/utf8.h"

namespace frostfin::language {
namespace {

const ItemRegistration<placefirstletter> registration("language.placefirstletter");

// Cut by character, not by byte: Ñ takes two bytes in UTF-8 and must stay whole.
std::string firstLetterOf(const std::string& word) {
    return utf8::substring(word, 0, 1);
}

void pivotAbout(const Ref<DisplayObject>& piece, Point fromCentre) {
    if (const auto tilting = piece.as<MagicMoveObject>()) tilting->changeAnchorPoint(fromCentre);
}

}  // namespace

// A letter that the list names twice is offered once: two pieces of one letter would look alike.
std::vector<std::string> firstLetterOptions(const std::string& first, const std::vector<std::string>& letters,
                                            std::size_t places, Random& random) {
    std::vector<std::string> others;
    for (const std::string& letter : letters)
        if (letter != first && !hasItem(others, letter)) others.push_back(letter);
    std::vector<std::string> options{first};
    for (const std::string& letter : unsortTable(others, random)) options.push_back(letter);
    // The right letter stands first, so the cut cannot lose it: six options for four places leave
    // it and three others. With fewer options than places, some places stay empty.
    options.resize(std::min(options.size(), places));
    return options;
}

DropTargets::Rules placefirstletter::rules() {
    // A lifted piece pivots about the point where it was grabbed; a drop and a miss both put the
    // pivot back to the centre. A miss, unlike a wrong drop, does not call badAnswer.
    return {.reach = kReach,
            .onLift = [](DropTargets::Piece& piece) { pivotAbout(piece.object, piece.drag->grabOffset()); },
            .onDrop =
                [this](DropTargets::Piece& piece, DropTargets::Target&, Verdict verdict) {
                    pivotAbout(piece.object, {});
                    if (verdict == Verdict::right) return onRightDrop(piece);
                    badAnswer(reopenInput(), kWrongPause);
                },
            .onMiss = [](DropTargets::Piece& piece) { pivotAbout(piece.object, {}); },
            .homeTime = kHome};
}

Ref<Group> placefirstletter::build(const ItemSource& source) {
    beforeBuild(source);
    const XmlNode options = pItemXML.required("optionspositions");
    pLetters = lettersOf(options);
    pColors = colorsOf(options);
    pPositions = positionsOf(options);
    if (pPositions.size() < 2) throw XmlError("the letters need two places or more");
    const XmlNode statement = pItemXML.required("statement");
    // Checked here so that a missing style shows when the item is built, not in the middle of a
    // round.
    for (const char* style : {"options", "firstletter", "word"}) statement.required(style);
    pItemXML.required("items");
    pDiccionary = newWordPool({.hasImage = true}, [this](const Word& word) {
        return !word.word.empty() && hasItem(pLetters, firstLetterOf(word.word));
    });
    return pDisplayGroup;
}

void placefirstletter::nextIteration() {
    beforeNextIteration();
    pBoard.clear();
    discard(pRoundGroup);
    pRoundGroup = newGroup(pGameGroup);
    pWord = pDiccionary.next();
    const Word& word = *pWord;
    // The first of these colours goes both to the first letter in the word and to the first piece,
    // which is the right one, so those two match.
    const std::vector<Color> colors = unsortTable(pColors);
    pSolution = firstLetterOf(word.word);
    // The right piece is always dealt to pPositions[0]; shuffling the places is what varies where
    // it appears.
    pPositions = unsortTable(pPositions);

    pObjectImage = newWordPicture(pRoundGroup, word, pItemXML.required("items").position());
    fitWordPicture(pObjectImage);
    writeWord(word, colorAt(colors, 0));
    dealPieces(firstLetterOptions(pSolution, pLetters, pPositions.size()), colors);
}

// The first letter, a little larger and raised, stands in a slot as wide as the item's `blankspace` and the piece that
// comes to rest on it, so that neither hides the rest of the word, which begins after the slot.
void placefirstletter::writeWord(const Word& word, Color color) {
    const XmlNode statement = pItemXML.required("statement");
    pText = newGroup(pRoundGroup);
    pText->setPosition(statement.position());
    pFirstLetter = newLabel(pText, statement.required("firstletter"), pSolution, {}, color);
    const double firstWidth = pFirstLetter->pDisplayGroup->width();
    // The slot ends up as wide as the widest of letter, blank and tile: widths of 60, 100 and 90
    // give 100.
    double slot = firstWidth;
    for (const char* cover : {"blankspace", "buttonsbg"})
        if (const auto picture = pItemXML.child(cover)) slot = std::max(slot, picture->number("width").value_or(0));
    const Point firstCentre{-slot / 2 - kSlotGap, -kFirstLetterRise};
    pFirstLetter->pDisplayGroup->setPosition(firstCentre);
    pRest = newLabel(pText, statement.required("word"), utf8::substring(word.word, 1, utf8::length(word.word) - 1));
    const Ref<Group>& rest = pRest->pDisplayGroup;
    // The statement's `width` holds the first letter and the rest; what the slot takes beyond the letter it gives up.
    double room = rest->width();
    // For example, with a `width` of 500, a letter of 60, a slot of 100 and a gap of 10, the rest
    // gets 500 - 50 = 450. Without a `width`, room equals the rest's own width and nothing is
    // scaled.
    if (const auto width = statement.number("width")) room = *width - (slot + kSlotGap - firstWidth);
    if (rest->width() > room) rest->setScale(room / rest->width());
    // The label is placed by its middle, so half its scaled width puts its left edge at 0, just
    // past the slot and its gap.
    rest->x = rest->width() * rest->xScale / 2;
    // A short word would leave the board's far end empty: with a `centre`, the word stands about it.
    if (const auto middle = statement.number("centre"))
        if (const auto bounds = pText->localBounds()) pText->x = *middle - (bounds->left + bounds->right) / 2;

    const Ref<Group> target = newGroup(pRoundGroup);
    // firstCentre is relative to pText, so pText's position is added; this has to follow the
    // centring above, which may move pText.
    target->setPosition(pText->position() + firstCentre);
    if (const auto blank = pItemXML.child("blankspace")) {
        const Ref<Image> spot = newPicture(*blank, pRoundGroup);
        spot->setPosition(target->position());
        spot->toBack();
    }
    pBoard.addTarget(target, pSolution);
}

void placefirstletter::dealPieces(const std::vector<std::string>& options, const std::vector<Color>& colors) {
    const XmlNode style = pItemXML.required("statement").required("options");
    for (std::size_t i = 0; i < options.size(); ++i) {
        const Ref<Group> tile = newGroup(pGameGroup);
        tile->anchorChildren = true;
        if (const auto background = pItemXML.child("buttonsbg")) newPicture(*background, tile);
        newLabel(tile, style, options[i], {}, colorAt(colors, i));
        const auto piece = newMagicMoveObject(pGameGroup, tile);
        piece->setPosition(pPositions[i]);
        pBoard.addPiece(piece, options[i]);
    }
}

void placefirstletter::onRightDrop(DropTargets::Piece& piece) {
    closeInput();
    starBurst(pGameGroup, piece.object->position());  // the piece has only begun its glide
    speak(*pWord);
    pTimer = after(kBeforeGoodAnswer, [this] { goodAnswer(); });
}

}  // namespace frostfin::language

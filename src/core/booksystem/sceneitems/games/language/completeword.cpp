/*
 * Writes a word letter by letter, hides some of its letters behind blanks and offers pieces to
 * fill them. The order in dealRound matters: the cells in `pLetters` must stand before openGaps
 * can hide some of them, and the letters it returns go into the choice of pieces. showSolution
 * brings the hidden cells back.
 */
#include "core/booksystem/sceneitems/games/language/completeword.h"

#include "core/booksystem/sceneitems/games/common/layout.h"
#include "engine/data/utf8.h"

namespace frostfin::language {
namespace {

const ItemRegistration<completeword> registration("language.completeword");

constexpr double kPulseScale = 1.3;
constexpr Millis kPulseTime = 200ms, kPulseStagger = 50ms;

}  // namespace

Ref<Group> completeword::build(const ItemSource& source) {
    beforeBuild(source);
    const XmlNode options = pItemXML.required("optionspositions");
    pAllowedLetters = lettersOf(options);
    pColors = colorsOf(options);
    pPositions = positionsOf(options);
    pDiccionary = newWordPool({.hasImage = true}, [this](const Word& word) {
        // A word without a single allowed letter would leave no gap to open.
        return std::ranges::any_of(utf8::characters(word.word),
                                   [this](const std::string& letter) { return hasItem(pAllowedLetters, letter); });
    });
    return pDisplayGroup;
}

void completeword::dealRound() {
    const Word& word = pDiccionary.next();
    // Splitting by UTF-8 characters instead of bytes keeps an accented letter whole in its cell.
    const Letters letters = utf8::characters(word.word);
    pObjectImage = newWordPicture(pRoundGroup, word, pItemXML.required("items").position());
    fitWordPicture(pObjectImage);
    writeWord(letters);
    dealPieces(offerLetters(openGaps(letters), pAllowedLetters));
    speak(word);
}

// Each letter stands on the item's `letterbg` picture, if it has one.
void completeword::writeWord(const Letters& word) {
    const XmlNode style = pItemXML.required("statement");
    pLetters.clear();
    for (const std::string& letter : word) {
        const Ref<Group> cell = newGroup(pRoundGroup);
        if (const auto background = pItemXML.child("letterbg")) newPicture(*background, cell);
        const double width = newLabel(cell, style, letter)->pDisplayGroup->width();
        // The number of cells written so far is the index of this one: four letters, each 60 wide,
        // stand at -90, -30, 30 and 90 from the style's position.
        cell->setPosition(style.position() + Point{(getLength(pLetters) - (getLength(word) - 1) / 2.0) * width, 0});
        pLetters.push_back(cell);
    }
}

Letters completeword::openGaps(const Letters& word) {
    // At least one letter is asked for, and no more than there are places for pieces: 6 missing
    // letters with 4 places become 4.
    const int most = std::clamp(currentPuzzle().requiredInteger("missingletters"), 1, getLength(pPositions));
    Letters missing;
    for (const std::size_t gap : chooseGaps(word, pAllowedLetters, most)) {
        // The cell is hidden, not removed, because showSolution shows it again in the same place.
        pLetters[gap]->isVisible = false;
        addBlank(word[gap], pLetters[gap]->position());
        missing.push_back(word[gap]);
    }
    return missing;
}

void completeword::dealPieces(Letters offered) {
    const std::vector<Color> colors = unsortTable(pColors);
    pPositions = unsortTable(pPositions);
    offered.resize(pPositions.size());
    for (std::size_t i = 0; i < offered.size(); ++i)
        addPiece(newTile(pItemXML.required("statement"), offered[i], colorAt(colors, i)), offered[i], pPositions[i]);
}

void completeword::showSolution() {
    pBoard.hideFilledBlanks();
    Millis delay = 0ms;
    for (const Ref<Group>& letter : pLetters) {
        // The letters pulse in a wave: the first grows from 50 ms and shrinks from 250 ms, the
        // third from 150 and 350 ms.
        delay += kPulseStagger;
        letter->isVisible = true;
        tween(letter, {.scale = kPulseScale, .time = kPulseTime, .delay = delay, .easing = easing::outQuad});
        tween(letter, {.scale = 1, .time = kPulseTime, .delay = delay + kPulseTime, .easing = easing::inQuad});
    }
}

}  // namespace frostfin::language

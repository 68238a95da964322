/*
 * Hides words in a grid of letters and turns a swipe over the squares into a selection to be
 * judged. Each round clears the last one, fills `pGrid`, builds `pSquares` from it and, in the
 * first round, points out one word. The squares collect the selection in `pTouchedWord` and let
 * the touch through to a cover beneath them, whose release handler calls judge. A match goes to
 * find, which locks the squares and ends the round with the last word.
 */
#include "core/booksystem/sceneitems/games/language/crosswords.h"

#include "core/booksystem/libs/globalfunctions.h"
#include "core/booksystem/sceneitems/games/common/effects.h"
#include "core/booksystem/sceneitems/games/common/label.h"
#include "core/config.h"
#include "core/libs/instructions/drag.h"
#include "core/libs/wallet/wallet.h"
#include "engine/data/utf8.h"
#include "engine/display/shapes.h"

namespace frostfin::language {
namespace {

const ItemRegistration<crosswords> registration("language.crosswords");

const Color kTouched = hex2rgb("#43a8aa");
constexpr Millis kWinPause = 1000ms;

/// Words of plain letters that the grid can spell.
bool isSpellable(const Word& word) {
    // Comparing single bytes is enough, as an ASCII character never occurs inside a longer UTF-8
    // one.
    return !word.word.empty() && std::ranges::none_of(word.word, [](char c) { return c == ' ' || c == '-'; });
}

}  // namespace

Ref<Group> crosswords::build(const ItemSource& source) {
    beforeBuild(source);
    // The results are not used here: asking for them makes an incomplete item fail while it is
    // built, not in the middle of a round.
    pItemXML.required("textstyle");
    pItemXML.required("board").required("squarebg");
    pItemXML.required("board").required("textstyle");
    pItemXML.required("wordpicture");
    for (const XmlNode& position : requiredList("wordstofindpositions", "position"))
        pPositions.push_back({position.requiredNumber("x"), position.requiredNumber("y")});
    pDiccionary = newWordPool({.hasImage = true}, isSpellable).items();

    // Under everything else, so that it hears every release that the squares let through.
    const Ref<Shape> cover = newHitArea(pGameGroup, *pGameGroup->pinnedBounds);
    cover->toBack();
    onTouch(cover, [this](const Touch& touch) { return onGameGroupTouch(touch); });
    return pDisplayGroup;
}

// The grid takes its letters from what dealWords hid, and the hint needs the squares that
// buildGrid lays, so the order is fixed.
void crosswords::nextIteration() {
    beforeNextIteration();
    clearRound();
    dealWords();
    buildGrid();
    pointHint();
}

void crosswords::clearRound() {
    for (const WordToFind& word : std::exchange(pWordsToFind, {})) word.group->removeSelf();
    pSquares.clear();
    discard(pBoard);
    pTouchedWord.clear();
    pSelecting = false;
}

void crosswords::dealWords() {
    const XmlNode& puzzle = currentPuzzle();
    const int rows = puzzle.requiredInteger("rows"), columns = puzzle.requiredInteger("columns");
    // No word may be longer than the longer side of the grid: with 6 rows, 8 columns and a limit
    // of 10, it is 8 letters.
    const std::size_t maxLength = std::min(puzzle.requiredInteger("wordmaxlength"), std::max(rows, columns));
    std::vector<std::string> spellings;
    // The spellings run parallel to `pDiccionary`, so an index picked from one fits the other.
    for (const Word& word : pDiccionary) spellings.push_back(utf8::lower(word.word));
    const auto picked = pickWords(spellings, pIndex, pPositions.size(), maxLength);
    std::vector<std::string> words;
    for (const std::size_t index : picked) words.push_back(spellings[index]);

    pGrid =
        hideWords(words, rows, columns,
                  directionsOf(puzzle.integer("diagonalallowed") == 1, puzzle.integer("reverseallowed") == 1), rng());
    // pointHint takes the last word of the grid, and a round without words could not be won.
    if (pGrid.words.empty()) throw XmlError("the word search cannot hide a single word in its grid");
    fillEmptySquares(pGrid, fillAlphabet(gConfig->getLanguage()), rng());

    const XmlNode style = pItemXML.required("textstyle");
    const XmlNode pictureBox = pItemXML.required("wordpicture");
    for (std::size_t i = 0; i < pGrid.words.size(); ++i) {
        WordToFind word{.group = newGroup(pGameGroup), .pText = pDiccionary[picked[i]], .cells = pGrid.words[i].cells};
        word.group->setPosition(pPositions[i]);
        newPicture(pictureBox, word.group);
        const auto picture =
            newWordPicture(word.group, word.pText,
                           {pictureBox.requiredNumber("pictureleft"), pictureBox.requiredNumber("picturetop")});
        // The smaller ratio makes the whole picture fit without distortion: 400 by 200 in a box of
        // 100 by 100 is scaled by 0.25 to 100 by 50.
        picture->setScale(std::min(pictureBox.requiredNumber("picturewidth") / picture->size.width,
                                   pictureBox.requiredNumber("pictureheight") / picture->size.height));
        word.label = newLabel(word.group, style, writtenSmall(pGrid.words[i].word), style.position());
        pWordsToFind.push_back(std::move(word));
    }
}

void crosswords::buildGrid() {
    const XmlNode board = pItemXML.required("board");
    const Size pitch{board.requiredNumber("squarewidth"), board.requiredNumber("squareheight")};
    const XmlNode letterStyle = board.required("textstyle");
    std::vector<Color> colours;
    for (const std::string& colour : explode(letterStyle.attribute("colors").value_or("#ffffff"), ","))
        colours.push_back(hex2rgb(colour));

    pBoard = newGroup(pGameGroup);
    // The board's position is the middle of the grid, but the group's origin is the centre of the
    // first square: five columns 60 wide move it 120 to the left.
    pBoard->setPosition(board.position() -
                        Point{pitch.width * (pGrid.columns - 1), pitch.height * (pGrid.rows - 1)} / 2);
    for (int row = 0; row < pGrid.rows; ++row)
        for (int column = 0; column < pGrid.columns; ++column) {
            Square square{.group = newGroup(pBoard), .cell = {row, column}, .pLetter = pGrid.at({row, column})};
            square.group->setPosition({column * pitch.width, row * pitch.height});
            square.background = newPicture(board.required("squarebg"), square.group);
            square.background->setPosition({});
            square.pLetterObject = newLabel(square.group, letterStyle, square.pLetter, {}, rng().pick(colours));
            // The handler keeps an index, because references to squares would not survive the
            // growth of `pSquares`. The squares are added row by row, which is the order squareAt
            // counts on.
            onTouch(square.background,
                    [this, index = pSquares.size()](const Touch& touch) { return onTouchSquare(index, touch); });
            pSquares.push_back(std::move(square));
        }
}

void crosswords::pointHint() {
    if (pIteration != 1) return;
    const auto& cells = pGrid.words.back().cells;
    // Squares are placed relative to the board, while the hint belongs to the game group, so the
    // board's position is added.
    const auto centre = [&](Cell cell) { return pBoard->position() + squareAt(cell).group->position(); };
    const auto hint =
        make<instructions::drag>(pGameGroup, instructions::DragPath{centre(cells.front()), centre(cells.back())});
    hint->startAnimation();
    pInstructions = hint;
}

// Squares of a found word take no part in a new selection, unless they also belong to a word still hidden.
bool crosswords::isSelectable(const Square& square) const {
    if (!square.pLocked) return true;
    return std::ranges::any_of(pWordsToFind, [&](const WordToFind& word) {
        return !word.pFound && std::ranges::find(word.cells, square.cell) != word.cells.end();
    });
}

// Squares of found words keep their colour, so the child still sees them marked.
void crosswords::untouchFreeSquares() {
    for (Square& square : pSquares)
        if (!square.pLocked) square.background->tint = kWhite;
}

// A press starts a selection and a move extends it. A square joins only once, however long the
// finger stays on it or if it comes back. Returning false lets the release reach the cover.
bool crosswords::onTouchSquare(std::size_t index, const Touch& touch) {
    Square& square = pSquares.at(index);
    if (touch.began()) {
        // What an earlier selection left, unjudged, goes.
        untouchFreeSquares();
        pTouchedWord = {index};
        pSelecting = true;
        square.background->tint = kTouched;
        if (pInstructions) pInstructions->hide();
    } else if (touch.moved() && pSelecting && std::ranges::find(pTouchedWord, index) == pTouchedWord.end() &&
               isSelectable(square)) {
        pTouchedWord.push_back(index);
        square.background->tint = kTouched;
    }
    return false;
}

bool crosswords::onGameGroupTouch(const Touch& touch) {
    // A release with no selection under way must not count as a wrong answer.
    if (touch.released() && pSelecting) judge();
    return false;
}

// The letters are joined in the order of touching and compared with the words not found yet: c, a,
// t finds "cat", but t, a, c does not. Both sides are in lower case, whatever way the label is
// written. After a miss the round goes on, and the hint, if it still exists, starts again.
void crosswords::judge() {
    pSelecting = false;
    std::string selected;
    for (const std::size_t index : pTouchedWord) selected += pSquares[index].pLetter;
    const auto match = std::ranges::find_if(pWordsToFind, [&](const WordToFind& word) {
        return !word.pFound && utf8::lower(word.label->text()) == selected;
    });
    if (match == pWordsToFind.end()) {
        if (pInstructions) pInstructions->startAnimation();
        react("wrong");
        dispatch(Event("gameKO"));
        untouchFreeSquares();
        pTouchedWord.clear();
        return;
    }
    find(*match);
}

void crosswords::find(WordToFind& word) {
    word.pFound = true;
    popIn(*this, word.group, 0.2, 500ms, 1.1);
    // The shrinking waits for the 500 ms given to the pop, so that the two do not work on the
    // scale together.
    tween(word.group, {.scale = kTinyScale, .alpha = 0, .time = 300ms, .delay = 500ms});
    speak(word.pText);
    gWallet->addCoins(kCoinsPerWord, word.group->localToContent({}), {.oneIconPerCoin = true});
    playSound("gameok");
    // Locking keeps the squares coloured when the free ones are reset, and the exchange leaves the
    // selection empty for the next swipe.
    for (const std::size_t index : std::exchange(pTouchedWord, {})) pSquares[index].pLocked = true;
    destroyInstructions();
    // `pFound` was set above, so the word just found counts too. After the last one input closes
    // at once, and goodAnswer follows 1000 ms later.
    if (std::ranges::all_of(pWordsToFind, &WordToFind::pFound)) {
        closeInput();
        pTimer = after(kWinPause, [this] { goodAnswer(); });
    } else {
        react("ok");
    }
}

}  // namespace frostfin::language

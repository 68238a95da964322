/*
 * Makes numbered buttons that hand out draggable copies of themselves, and sets out for each place
 * a picture, its written word and a blank to drop a number on. A piece and a blank are matched by
 * key, and both keys are a number written as text. The buttons are built before the word pool,
 * since how many there are limits which words may be dealt. pQuestions keeps each word's label, so
 * that the solution can be written over it.
 */
#include "core/booksystem/sceneitems/games/language/dragnumbersyllables.h"

#include <fmt/format.h>

#include "core/booksystem/sceneitems/games/common/copysource.h"
#include "core/booksystem/sceneitems/games/common/layout.h"

namespace frostfin::language {
namespace {

const ItemRegistration<dragnumbersyllables> registration("language.dragnumbersyllables");

constexpr std::size_t kMostSyllables = 5;
constexpr double kUsualMaxHeight = 300;

}  // namespace

Ref<Group> dragnumbersyllables::build(const ItemSource& source) {
    beforeBuild(source);
    const XmlNode buttons = pItemXML.required("buttonspositions");
    // Read before the loop, because addButton colours each tile from pColors.
    pColors = colorsOf(buttons);
    for (const Point position : positionsOf(buttons)) addButton(getLength(pButtons) + 1, position);
    requiredList("positions", "position");
    // No word may need a number that has no button: with three buttons the limit is three
    // syllables, and with seven it stays at five.
    pDiccionary =
        newWordPool({.hasImage = true, .minsyllables = 1, .maxsyllables = std::min(kMostSyllables, pButtons.size())});
    return pDisplayGroup;
}

Ref<Group> dragnumbersyllables::newNumber(int number) {
    return newTile(pItemXML.required("buttonsstyle"), std::to_string(number), colorAt(pColors, number - 1));
}

void dragnumbersyllables::addButton(int number, Point position) {
    const Ref<Group> button = newNumber(number);
    button->setPosition(position);
    giveCopies(*this, {.source = button,
                       .makeCopy = [this, number] { return newPiece(newNumber(number)); },
                       .adopt =
                           [this, number](const Ref<DisplayObject>& copy) {
                               return pBoard.addPiece(copy, std::to_string(number)).drag;
                           }});
    pButtons.push_back(button);
}

void dragnumbersyllables::dealRound() {
    pQuestions.clear();
    for (const XmlNode& place : pItemXML.children("positions", "position")) ask(pDiccionary.next(), place);
}

void dragnumbersyllables::ask(const Word& word, const XmlNode& place) {
    const Ref<Image> picture = newWordPicture(pRoundGroup, word, pointOf(place, "image"));
    // Only shrinks: a picture 600 high under the default limit of 300 gets scale 0.5, and one 200
    // high keeps scale 1.
    picture->setScale(std::min(1.0, place.number("maxheight").value_or(kUsualMaxHeight) / picture->height()));
    pQuestions.push_back(
        {word, newLabel(pRoundGroup, pItemXML.required("textstyle"), word.word, pointOf(place, "text"))});
    addBlank(std::to_string(word.syllables.size()), pointOf(place, "blank"), [word] { speak(word); });
}

void dragnumbersyllables::showSolution() {
    for (const auto& [word, label] : pQuestions) label->changeText(fmt::format("{}", fmt::join(word.syllables, "-")));
}

}  // namespace frostfin::language

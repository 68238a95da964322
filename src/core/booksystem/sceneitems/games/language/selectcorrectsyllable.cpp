/*
 * Each round draws a word, fits its picture into the place that the XML gives, and lets
 * askSyllable choose the blank and the options. The base class shows the statement and the buttons
 * and calls back through onSolution or onMistake. pWord and pCompleteWord carry the round from
 * nextIteration to those later calls.
 */
#include "core/booksystem/sceneitems/games/language/selectcorrectsyllable.h"

#include "core/booksystem/sceneitems/games/common/effects.h"
#include "core/booksystem/sceneitems/games/common/layout.h"
#include "core/booksystem/soundmanager.h"

namespace frostfin::language {
namespace {

const ItemRegistration<selectcorrectsyllable> registration("language.selectcorrectsyllable");

constexpr std::size_t kLeastSyllables = 2, kMostSyllables = 4;

/// A word that can be written on one line, cut into syllables, and said.
bool isPlayable(const Word& word) {
    return !word.word.empty() && word.word.find(' ') == std::string::npos && !word.audio.empty();
}

}  // namespace

Ref<Group> selectcorrectsyllable::build(const ItemSource& source) {
    buildButtons(source, "buttonspositions");
    const XmlNode place = pItemXML.required("imageposition");
    // The numbers are read and dropped here, so that a missing one comes to light while the game
    // is built; nextIteration reads them again.
    place.requiredNumber("width");
    place.requiredNumber("height");
    pDiccionary =
        newWordPool({.hasImage = true, .minsyllables = kLeastSyllables, .maxsyllables = kMostSyllables}, isPlayable);
    return pDisplayGroup;
}

void selectcorrectsyllable::nextIteration() {
    beforeNextIteration();
    if (pObjectImage) pObjectImage->removeSelf();
    pWord = pDiccionary.next();

    const XmlNode place = pItemXML.required("imageposition");
    pObjectImage = newWordPicture(pGameGroup, pWord, pointOf(place));
    const Size size = pObjectImage->size;
    // The smaller ratio keeps the whole picture inside the place without distorting it: 400 by 200
    // in a place of 200 by 200 is scaled by 0.5. The scale must be set before popIn, which is
    // handed it.
    pObjectImage->setScale(
        std::min(place.requiredNumber("width") / size.width, place.requiredNumber("height") / size.height));
    popIn(*this, pObjectImage, kTinyScale, 700ms, pObjectImage->xScale);
    onTap(pObjectImage, [this] { playAudio(); });

    const SyllableQuestion question = askSyllable(pWord, pDiccionary.items(), pPositions.size(), rng());
    pCompleteWord.clear();
    for (const std::string& syllable : pWord.syllables) pCompleteWord += syllable;
    showStatement(question.shown);

    std::vector<Shown> shown;
    // askSyllable puts the missing syllable first, so index 0 alone is marked as right.
    for (std::size_t i = 0; i < question.options.size(); ++i) shown.push_back({question.options[i], i == 0});
    dealButtons(shown);
    playAudio();
}

void selectcorrectsyllable::playAudio() const {
    speak(pWord);
}

void selectcorrectsyllable::onSolution(Button&) {
    goodAnswer();
    // The gaps give way to the syllables joined without a break.
    pStatement->changeText(pCompleteWord);
    popIn(*this, pStatement->pDisplayGroup, 0.8);
}

void selectcorrectsyllable::onMistake(Button&) {
    badAnswer(reopenInput(), kWrongPause);
}

}  // namespace frostfin::language

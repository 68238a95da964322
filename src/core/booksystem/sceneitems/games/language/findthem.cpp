/*
 * Deals rounds in which one letter is asked for and the buttons show it among others, possibly
 * mirrored. build reads the letters once and sets up a cycle of their indices; nextIteration draws
 * the next index, has the buttons dealt for it, then shows the letter and plays its recording if
 * it has one. Taps come back through onSolution, which ends the round at the last find, and
 * onMistake.
 */
#include "core/booksystem/sceneitems/games/language/findthem.h"

#include <numeric>

#include "core/booksystem/sceneitems/games/common/layout.h"
#include "core/booksystem/soundmanager.h"
#include "core/config.h"

namespace frostfin::language {
namespace {

const ItemRegistration<findthem> registration("language.findthem");

constexpr char kSpeechFolder[] = "books/common/speech/";

bool isTrue(const XmlNode& element, const char* attribute) {
    return element.attribute(attribute) == "true";
}

}  // namespace

XmlNode lettersElement(const XmlNode& item, const std::string& language) {
    if (const auto own = item.child("letters" + language)) return *own;
    return item.required("letters");
}

Ref<Group> findthem::build(const ItemSource& source) {
    buildButtons(source, "positions");
    const XmlNode letters = lettersElement(pItemXML, gConfig->getLanguage());
    // Called for its check alone: the list must hold at least one letter.
    letters.required("letter");
    for (const XmlNode& letter : letters.children("letter"))
        pLetters.push_back({letter.requiredAttribute("text"), letter.attribute("audiofile"),
                            isTrue(letter, "fliphorizontal"), isTrue(letter, "flipvertical")});
    // The colours come from the plain `letters` element, even where the language has letters of
    // its own.
    pColors = colorsOf(pItemXML.required("letters"));
    // Indices are cycled, not letters, so that pTarget serves both the deal and the lookup in
    // pLetters; four letters give 0, 1, 2, 3.
    std::vector<std::size_t> order(pLetters.size());
    std::iota(order.begin(), order.end(), 0);
    pLettersXML = Cycle<std::size_t>(order);
    return pDisplayGroup;
}

void findthem::nextIteration() {
    beforeNextIteration();
    const XmlNode& puzzle = currentPuzzle();
    pTarget = pLettersXML.next();
    const LetterRules rules{.minCorrect = puzzle.requiredInteger("mincorrectanswers"),
                            .maxCorrect = puzzle.requiredInteger("maxcorrectanswers"),
                            .friendlyFactor = puzzle.requiredInteger("friendlyfactor")};
    std::vector<Shown> shown;
    for (const ShownLetter& letter : dealLetters(pLetters, pTarget, pPositions.size(), rules, rng()))
        shown.push_back({pLetters[letter.letter].text, letter.isSolution, letter.mirroredX, letter.mirroredY});
    dealButtons(shown);

    const Letter& target = pLetters[pTarget];
    showStatement(target.text, randomColor());
    if (target.audiofile) gSoundManager->directPlayVoiceOff(*target.audiofile, kSpeechFolder);
}

void findthem::onSolution(Button&) {
    playSound("iterationok");
    if (isAllFound()) goodAnswer();
}

void findthem::onMistake(Button&) {
    badAnswer(reopenInput(), kWrongPause);
}

}  // namespace frostfin::language

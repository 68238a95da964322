/*
 * Runs a word search in one of two modes, chosen once in build: by syllable or by letter. build
 * filters the word pool down to what a button can show and a voice can read; nextIteration deals
 * words from it, marks those that answer what is asked and gives them to the buttons. pRoundWords
 * ties a button's index to its word. Wrong taps are answered after a delay, and the tap that
 * completes the round cancels the answers still pending.
 */
#include "core/booksystem/sceneitems/games/language/findwords.h"

#include "core/booksystem/soundmanager.h"
#include "core/config.h"
#include "core/libs/tablehelper.h"
#include "engine/base/log.h"
#include "engine/data/utf8.h"

namespace frostfin::language {
namespace {

const ItemRegistration<findwords> registration("language.findwords");

constexpr char kSpeechFolder[] = "books/common/speech/";
constexpr int kWordMaxLength = 4, kNumSyllables = 2;

// The limit counts characters, not bytes, so accented letters cost no more than plain ones: with a
// limit of 4, "casa" fits and "perro" does not. A word without audio is refused because onPicked
// reads the tapped word aloud.
bool fitsButton(const Word& word, std::size_t longest) {
    return !word.word.empty() && word.word.find(' ') == std::string::npos && utf8::length(word.word) <= longest &&
           !word.audio.empty();
}

/// The comma-separated @tofind, or those of the attribute for the user's language, such as @tofindru.
std::vector<std::string> lettersToFind(const XmlNode& element) {
    const auto own = element.attribute("tofind" + gConfig->getLanguage());
    return explode(own ? *own : element.requiredAttribute("tofind"), ",");
}

}  // namespace

std::optional<std::string> letterSound(const std::string& letter, const std::string& language) {
    // size() counts bytes, so a letter such as Ñ, two bytes in UTF-8, gets no file, and neither
    // does a lower-case one. Otherwise A gives a_1.mp3 and C gives a_3.mp3.
    if (language == "ru" || letter.size() != 1 || letter[0] < 'A' || letter[0] > 'Z') return {};
    return fmt::format("a_{}.mp3", letter[0] - 'A' + 1);
}

Ref<Group> findwords::build(const ItemSource& source) {
    buildButtons(source, "positions");
    pHintAt = {0.12, 0.35};  // the words are long, and the rows far enough apart for the hand
    const XmlNode diccionaries = pItemXML.required("diccionaries");
    pSyllabic = diccionaries.integer("issyllabic") == 1;
    if (gConfig->getLanguage() == "ru") logLine("Disabling statement audio in Russian");

    if (pSyllabic) {
        const auto longest = static_cast<std::size_t>(diccionaries.number("wordmaxlength").value_or(kWordMaxLength));
        const auto syllables = static_cast<std::size_t>(diccionaries.number("numsyllables").value_or(kNumSyllables));
        pDiccionary = newWordPool({.numsyllables = syllables}, [&](const Word& word) {
                          return fitsButton(word, longest);
                      }).items();
        return pDisplayGroup;
    }
    // Letter mode reads its length limit from this inner element, syllable mode from the outer
    // one.
    const XmlNode diccionary = diccionaries.required("diccionary");
    const auto longest = static_cast<std::size_t>(diccionary.number("wordmaxlength").value_or(kWordMaxLength));
    pDiccionary = newWordPool({}, [&](const Word& word) { return fitsButton(word, longest); }).items();
    const std::vector<std::string> letters = lettersInWords(lettersToFind(diccionary), pDiccionary);
    if (letters.empty()) throw XmlError(pGameModule + ": no word holds a letter to find");
    pLetters = Cycle<std::string>(letters);
    return pDisplayGroup;
}

void findwords::nextIteration() {
    beforeNextIteration();
    pPendingWrongs.clear();
    const WordsRound round = pSyllabic ? dealSyllableRound(pDiccionary, pCursor, pPositions.size(), rng())
                                       : dealLetterRound(pLetters, pDiccionary, pPositions.size(), rng());
    pAsked = round.asked;
    pRoundWords.clear();
    std::vector<Shown> shown;
    for (const Word& word : round.words) {
        const bool isSolution = pSyllabic ? answersSyllable(word, pAsked) : answersLetter(word, pAsked);
        shown.push_back({word.word, isSolution});
    }
    // The buttons are dealt in the order of the words, so that each button knows its word.
    dealButtons(shown);
    pRoundWords = round.words;
    showStatement(pAsked, randomColor());
    if (!pSyllabic) speakLetter(pAsked);
}

void findwords::speakLetter(const std::string& letter) const {
    if (const auto sound = letterSound(letter, gConfig->getLanguage()))
        gSoundManager->directPlayVoiceOff(*sound, kSpeechFolder);
}

void findwords::onPicked(std::size_t button) {
    speak(pRoundWords.at(button));
}

void findwords::onSolution(Button&) {
    playSound("gameok");
    if (!isAllFound()) return;
    // A wrong tap still waiting for its answer would land on the won round.
    for (Handle& wrong : std::exchange(pPendingWrongs, {})) wrong.cancel();
    closeInput();
    // The round is won, but its answer waits a second, with input closed so that no tap comes in
    // between.
    after(kWinAfter, [this] {
        playSound("gamecompleted");
        goodAnswer(kAnswerPause, true);
    });
}

void findwords::onMistake(Button&) {
    // The handle is kept so that a win can call the answer off: a wrong tap at 0 ms is due its
    // answer at 1500 ms, and a last find at 1000 ms cancels it.
    pPendingWrongs.push_back(after(kWrongAfter, [this] { badAnswer(reopenInput(), kWrongPause); }));
}

}  // namespace frostfin::language

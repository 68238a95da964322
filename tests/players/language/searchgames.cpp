// The search games as a child plays them: it reads the letter or syllable that is asked for and the text of every
// button, and taps those that hold it.
#include "core/booksystem/sceneitems/games/language/findthem.h"
#include "core/booksystem/sceneitems/games/language/findwords.h"
#include "core/booksystem/sceneitems/games/language/selectcorrectsyllable.h"
#include "drive/catalogue.h"
#include "engine/data/utf8.h"
#include "players/language/reading.h"

namespace frostfin {
namespace {

using namespace language;

constexpr Millis kDealt = 900ms, kBetweenTaps = 400ms;

/// A word as a child reads it for its letters: an accented vowel is that vowel.
std::string plainLetters(const std::string& word) {
    static const std::vector<std::pair<std::string, std::string>> kPlain = {
        {"À", "A"}, {"Á", "A"}, {"Â", "A"}, {"Ã", "A"}, {"Ä", "A"}, {"È", "E"}, {"É", "E"}, {"Ê", "E"},
        {"Ë", "E"}, {"Ì", "I"}, {"Í", "I"}, {"Î", "I"}, {"Ï", "I"}, {"Ò", "O"}, {"Ó", "O"}, {"Ô", "O"},
        {"Õ", "O"}, {"Ö", "O"}, {"Ù", "U"}, {"Ú", "U"}, {"Û", "U"}, {"Ü", "U"},
    };
    std::string plain;
    for (const std::string& letter : utf8::characters(word)) {
        const auto found = std::ranges::find(kPlain, letter, &std::pair<std::string, std::string>::first);
        plain += found == kPlain.end() ? letter : found->second;
    }
    return plain;
}

/// The syllables of a word that the child reads, as it has learnt them in its language.
std::vector<std::string> syllablesOf(const std::string& written) {
    for (const auto& word : syllabicdiccionary::getWords())
        if (word.word == written) return word.syllables;
    throw Failure("a child knows no word " + written);
}

bool holdsWhatIsAsked(const findwords& game, const std::string& word) {
    const std::string asked = game.pStatement->text();
    if (game.pSyllabic) return std::ranges::count(syllablesOf(word), asked) > 0;
    return plainLetters(word).find(asked) != std::string::npos;
}

/// Every round: taps one button that does not show what is asked for, once in a play, and then every one that does.
/// `what` names the things sought, for the failures.
void tapEveryRightButton(Child& child, buttonsgame& game,
                         const std::function<bool(const buttonsgame::Button&)>& isRight, const std::string& what) {
    bool mistaken = false;
    for (int round = 1; round <= game.pIterations; ++round) {
        child.waitForTurn();
        child.expect(game.pIteration == round && !child.isGameOver(), "only finding every " + what + " ends a round");
        child.run(kDealt);
        std::vector<Ref<Group>> right, wrong;
        for (const auto& button : game.pButtons) (isRight(button) ? right : wrong).push_back(button.face);
        child.expect(!right.empty(), "some button shows the " + what);
        if (!mistaken && !wrong.empty()) {
            child.makeMistake([&] { child.tap(wrong.front()); });
            child.waitForTurn();
            mistaken = true;
        }
        if (round == 2) child.midPlay();
        for (const auto& face : right) {
            child.expect(game.isInputOpen(), "the round stays open until every " + what + " is found");
            child.tap(face);
            child.run(kBetweenTaps);
        }
        child.waitFor([&] { return !game.isInputOpen() || child.isGameOver(); }, "the round to be won");
    }
}

void playFindWords(Child& child, findwords& game) {
    tapEveryRightButton(
        child, game, [&](const buttonsgame::Button& button) { return holdsWhatIsAsked(game, read(button.face)); },
        "word");
}

const Autoplayer findWordsPlayer("language.findwords", playFindWords);

/// The letter on the button, the right way round, is the one on the board.
bool showsTheLetter(const findthem& game, const buttonsgame::Button& button) {
    const Ref<Group> letter = button.label->pDisplayGroup;
    return read(button.face) == game.pStatement->text() && letter->xScale > 0 && letter->yScale > 0;
}

void playFindThem(Child& child, findthem& game) {
    tapEveryRightButton(
        child, game, [&](const buttonsgame::Button& button) { return showsTheLetter(game, button); }, "letter");
}

const Autoplayer findThemPlayer("language.findthem", playFindThem);

/// The syllable that the gap in the written word stands for, in the word that the picture shows.
std::string missingSyllable(Child& child, const selectcorrectsyllable& game) {
    const std::vector<std::string> syllables = syllablesOf(wordShownBy(game.pObjectImage).word);
    const std::string written = game.pStatement->text();
    for (std::size_t gap = 0; gap < syllables.size(); ++gap) {
        std::string blanked;
        for (std::size_t i = 0; i < syllables.size(); ++i) blanked += i == gap ? gapsFor(syllables[i]) : syllables[i];
        if (blanked == written) return syllables[gap];
    }
    child.expect(false, "the written word is the pictured one with a gap: " + written);
    return {};
}

void playSelectSyllable(Child& child, selectcorrectsyllable& game) {
    for (int round = 1; round <= game.pIterations; ++round) {
        child.waitForTurn();
        child.expect(game.pIteration == round && !child.isGameOver(), "only the missing syllable ends a round");
        child.run(kDealt);
        const std::string missing = missingSyllable(child, game);
        std::vector<Ref<Group>> right, wrong;
        for (const auto& button : game.pButtons) (read(button.face) == missing ? right : wrong).push_back(button.face);
        child.expect(right.size() == 1 && !wrong.empty(), "one button shows the missing syllable");
        if (round == 1) {
            child.makeMistake([&] { child.tap(wrong.front()); });
            child.waitForTurn();
        }
        if (round == 2) child.midPlay();
        child.tap(right.front());
        child.waitFor([&] { return !game.isInputOpen() || child.isGameOver(); }, "the round to be won");
    }
}

const Autoplayer selectSyllablePlayer("language.selectcorrectsyllable", playSelectSyllable);

}  // namespace
}  // namespace frostfin

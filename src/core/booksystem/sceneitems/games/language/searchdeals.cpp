/*
 * Deals the rounds of the search games as plain data and touches no screen. Randomness comes in
 * through the Random argument, and progress between rounds lives in the caller's Cycle or cursor,
 * so these functions keep no state of their own. Where a round has a sure solution, it is placed
 * at the front of the result, and putting the buttons in a mixed order is left to the caller. The
 * answers functions test a word by the same rules that the deals use, so a tap and a deal cannot
 * disagree.
 */
#include "core/booksystem/sceneitems/games/language/searchdeals.h"

#include <map>

#include "engine/data/utf8.h"

namespace frostfin::language {
namespace {

// The keys are plain capital vowels. The accented forms take several bytes in UTF-8, so they are
// strings and are searched for as substrings. A letter that is not a key counts only as itself.
const std::map<std::string, std::vector<std::string>> kAccented{
    {"A", {"À", "Á", "Ä", "Â", "Ã"}}, {"E", {"È", "É", "Ë", "Ê"}}, {"I", {"Ì", "Í", "Ï", "Î"}},
    {"O", {"Ó", "Ò", "Ö", "Ô", "Õ"}}, {"U", {"Ú", "Ù", "Ü", "Û"}},
};

constexpr int kPercent = 100;

bool holds(const std::string& text, const std::string& part) {
    // An empty part would be found in every text, so it is refused first.
    return !part.empty() && text.find(part) != std::string::npos;
}

/// The mirrors that the letter allows, as (x, y).
std::vector<std::pair<bool, bool>> mirrorsOf(const Letter& letter) {
    std::vector<std::pair<bool, bool>> mirrors;
    if (letter.flipsHorizontally) mirrors.emplace_back(true, false);
    if (letter.flipsVertically) mirrors.emplace_back(false, true);
    return mirrors;
}

ShownLetter mirrored(std::size_t letter, const std::vector<std::pair<bool, bool>>& mirrors, Random& random) {
    // The list must not be empty, which dealLetters checks before each call. The result keeps
    // isSolution false, even when the letter is the target.
    const auto [x, y] = random.pick(mirrors);
    return {.letter = letter, .mirroredX = x, .mirroredY = y};
}

}  // namespace

bool holdsLetter(const std::string& word, const std::string& letter) {
    if (holds(word, letter)) return true;
    const auto accented = kAccented.find(letter);
    return accented != kAccented.end() &&
           std::ranges::any_of(accented->second, [&](const std::string& form) { return holds(word, form); });
}

std::vector<std::string> lettersInWords(const std::vector<std::string>& letters, const std::vector<Word>& words) {
    std::vector<std::string> found;
    for (const std::string& letter : letters)
        if (std::ranges::any_of(words, [&](const Word& word) { return holdsLetter(word.word, letter); }))
            found.push_back(letter);
    return found;
}

WordsRound dealLetterRound(Cycle<std::string>& letters, const std::vector<Word>& words, std::size_t count,
                           Random& random) {
    // The braces evaluate from left to right, so the cycle moves on before the words are drawn,
    // and it stays moved when the throw below is reached.
    WordsRound round{letters.next(), unsortTable(words, random)};
    const auto first =
        std::ranges::find_if(round.words, [&](const Word& word) { return answersLetter(word, round.asked); });
    if (first == round.words.end()) throw std::invalid_argument("no word holds the letter " + round.asked);
    // Brings the first fitting word to the front and moves the ones before it back by one, so X Y
    // S Z becomes S X Y Z. It must come before the resize, which could otherwise cut the solution
    // off. Later words may hold the letter too.
    std::rotate(round.words.begin(), first, first + 1);
    round.words.resize(std::min(count, round.words.size()));
    return round;
}

WordsRound dealSyllableRound(const std::vector<Word>& words, std::size_t& cursor, std::size_t count, Random& random) {
    if (words.empty()) throw std::invalid_argument("there are no words to deal");
    const std::size_t shown = std::min(count, words.size());
    const Word& target = words[cursor % words.size()];
    if (target.syllables.empty()) throw std::invalid_argument(target.word + " has no syllables");
    WordsRound round{random.pick(target.syllables), {}};
    for (std::size_t i = 0; i < shown; ++i) round.words.push_back(words[(cursor + i) % words.size()]);
    // With 10 words, the cursor at 8 and a count of 3, the round shows words 8, 9 and 0, and the
    // cursor goes to (8 + 3 + 1) % 10 = 2.
    cursor = (cursor + shown + 1) % words.size();
    return round;
}

bool answersLetter(const Word& word, const std::string& letter) {
    return holdsLetter(word.word, letter);
}

bool answersSyllable(const Word& word, const std::string& syllable) {
    // Whole syllables are compared, so A does not match a word that only has MA.
    return std::ranges::find(word.syllables, syllable) != word.syllables.end();
}

std::vector<ShownLetter> dealLetters(const std::vector<Letter>& letters, std::size_t target, std::size_t count,
                                     const LetterRules& rules, Random& random) {
    // A maximum below the minimum is raised to it: 3 and 1 give exactly 3 solutions, cut to count
    // if there are fewer buttons.
    const int most = std::max(rules.minCorrect, rules.maxCorrect);
    const auto solutions =
        std::min(count, static_cast<std::size_t>(std::max(1, random.between(std::max(1, rules.minCorrect), most))));
    std::vector<ShownLetter> shown(solutions, ShownLetter{.letter = target, .isSolution = true});

    std::vector<std::size_t> others;
    for (std::size_t letter = 0; letter < letters.size(); ++letter)
        if (letters[letter].text != letters[target].text) others.push_back(letter);
    const auto targetMirrors = mirrorsOf(letters[target]);

    while (shown.size() < count) {
        const bool friendly = random.between(1, kPercent) < rules.friendlyFactor;
        // Without other letters a mirrored target is the only wrong button possible, so the draw
        // no longer matters. A friendly draw for a target that has no mirror falls through to
        // another letter. Each pass adds a button or breaks, so the loop ends.
        if ((friendly || others.empty()) && !targetMirrors.empty()) {
            shown.push_back(mirrored(target, targetMirrors, random));
            continue;
        }
        if (others.empty()) break;
        const std::size_t other = random.pick(others);
        const auto otherMirrors = mirrorsOf(letters[other]);
        if (random.between(1, kPercent) < rules.friendlyFactor && !otherMirrors.empty())
            shown.push_back(mirrored(other, otherMirrors, random));
        else
            shown.push_back({.letter = other});
    }
    return shown;
}

std::string gapsFor(std::string_view text) {
    std::string gaps = "_";
    // Characters are counted, not bytes: MÜ takes three bytes and gives two gaps. An empty text
    // still gives one.
    for (std::size_t i = 1; i < utf8::length(text); ++i) gaps += " _";
    return gaps;
}

SyllableQuestion askSyllable(const Word& word, const std::vector<Word>& pool, std::size_t count, Random& random) {
    if (word.syllables.empty()) throw std::invalid_argument(word.word + " has no syllables");
    SyllableQuestion question{static_cast<std::size_t>(random.between(0, getLength(word.syllables) - 1)), {}, {}};
    const std::string& answer = word.syllables[question.missing];
    // The blank is chosen by place and not by text, so MA-MA with its first syllable missing reads
    // "_ _MA".
    for (std::size_t i = 0; i < word.syllables.size(); ++i)
        question.shown += i == question.missing ? gapsFor(answer) : word.syllables[i];

    std::vector<std::string> others;
    for (const Word& each : pool)
        for (const std::string& syllable : each.syllables)
            if (syllable != answer && std::ranges::find(others, syllable) == others.end()) others.push_back(syllable);
    question.options.push_back(answer);
    // The answer is already in the options, so at most count - 1 others join it.
    for (const std::string& syllable : unsortTable(others, random)) {
        if (question.options.size() >= count) break;
        question.options.push_back(syllable);
    }
    return question;
}

}  // namespace frostfin::language

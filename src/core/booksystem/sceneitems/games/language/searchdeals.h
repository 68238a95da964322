// What the three search games deal in a round, apart from the screen: which letter or syllable is asked for, and which
// words, letters or syllables the buttons show. Every draw ends, also on lists that are too short; the round then
// has fewer buttons.
#pragma once

#include "core/booksystem/sceneitems/games/common/draws.h"
#include "core/libs/syllabicdiccionary.h"

namespace frostfin::language {

using syllabicdiccionary::Word;

/// Whether the word holds the letter; a vowel also counts in its accented forms, so that BÄR holds an A.
bool holdsLetter(const std::string& word, const std::string& letter);

/// Of the letters, those that one word at least holds, in their order.
std::vector<std::string> lettersInWords(const std::vector<std::string>& letters, const std::vector<Word>& words);

struct WordsRound {
    std::string asked;        // a letter or a syllable
    std::vector<Word> words;  // one a button; the first is a solution
};

/// The next letter of the cycle, and up to `count` words drawn from all, of which the first holds it.
/// Every letter of the cycle must be held by some word.
WordsRound dealLetterRound(Cycle<std::string>& letters, const std::vector<Word>& words, std::size_t count,
                           Random& random);

/// One syllable of the word at the cursor, and that word with the ones that follow it, `count` in all. The cursor
/// then passes over one more word, so that the next round does not start on the last word shown.
WordsRound dealSyllableRound(const std::vector<Word>& words, std::size_t& cursor, std::size_t count, Random& random);

/// Whether a button that shows the word answers a round that asks for the text.
bool answersLetter(const Word& word, const std::string& letter);
bool answersSyllable(const Word& word, const std::string& syllable);

/// A letter that may be asked for, and how it may be mirrored to look almost like itself.
struct Letter {
    std::string text;
    std::optional<std::string> audiofile;
    bool flipsHorizontally = false, flipsVertically = false;
};

struct ShownLetter {
    std::size_t letter;  // in the list
    bool mirroredX = false, mirroredY = false;
    bool isSolution = false;  // the target, the right way round
};

struct LetterRules {
    int minCorrect = 1, maxCorrect = 1;
    int friendlyFactor = 50;  // the chance in a hundred, less one, that a button is mirrored
};

/// `count` buttons for the target letter: between the rule's least and most show it as it is, the others show it
/// mirrored or show other letters, mirrored or not. Only letters whose text differs from the target's are taken,
/// so that no wrong button looks right; without such a letter or an allowed mirror the round has fewer buttons.
std::vector<ShownLetter> dealLetters(const std::vector<Letter>& letters, std::size_t target, std::size_t count,
                                     const LetterRules& rules, Random& random);

/// A gap for each letter of `text`, apart from each other so that a child sees how many letters are missing: "_ _ _".
std::string gapsFor(std::string_view text);

struct SyllableQuestion {
    std::size_t missing;               // the syllable that is blanked
    std::string shown;                 // the word, with that syllable written as gaps
    std::vector<std::string> options;  // the missing syllable first, then different ones from other words
};

/// At most `count` options. `word` has one syllable at least.
SyllableQuestion askSyllable(const Word& word, const std::vector<Word>& pool, std::size_t count, Random& random);

}  // namespace frostfin::language

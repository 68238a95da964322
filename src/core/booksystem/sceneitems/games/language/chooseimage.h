// Choose the image: a word of the second language is written and spoken, and the child taps the animal that it
// names among the animals that stand in a row. English speakers learn Spanish words, everybody else English ones.
#pragma once

#include "core/booksystem/sceneitems/games/common/animal.h"
#include "core/booksystem/sceneitems/games/common/optionrow.h"
#include "core/booksystem/sceneitems/games/gameabstract.h"
#include "core/booksystem/sceneitems/games/language/words.h"
#include "core/booksystem/sceneitems/simpletext.h"

namespace frostfin::language {

/// The language in which the words are written: Spanish for English speakers, otherwise English.
std::string wordLanguageFor(const std::string& userLanguage);
/// The language in which they are spoken: the primary one, unless the user speaks it. None without `languages`.
std::optional<std::string> voiceLanguageFor(const XmlNode& item, const std::string& userLanguage);
/// The next `count` words of the cycle that name different animals, the first of them the answer. Fewer when the
/// cycle has fewer different animals.
std::vector<Word> dealAnimals(WordPool& pool, std::size_t count);

class chooseimage : public gameabstract {
public:
    struct Choice {
        Word word;
        Animal animal;
        Ref<Group> face;  // the animal, and the place where it takes taps
    };
    static constexpr int kCoinsPerAnswer = 8;

    chooseimage();
    Ref<Group> build(const ItemSource& source) override;

    std::optional<std::string> pLanguage;  // of the voice
    std::string pWordLanguage;
    Ref<simpletext> pText;
    Ref<Image> pAudioButton;
    std::vector<Choice> pObjects;  // the answer first
    WordPool pDiccionary;

    void nextIteration() override;

private:
    void clearAnimals();
    void addAnimal(const Word& word, Point feet);
    void playAudio(const Word& word) const;
    void rightAnswer(const Choice& choice);
    void wrongAnswer(const Choice& choice);

    std::vector<Point> pPositions;
    OptionRow pRow;
};

}  // namespace frostfin::language

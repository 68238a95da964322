// For the people who fill the dictionary: the words of the user's language, one at a time in the file's order, each
// with its icon and its voice, so that a missing picture or sound is seen and heard. It keeps no score and never ends.
#pragma once

#include "core/booksystem/sceneitems/games/gameabstract.h"
#include "core/booksystem/sceneitems/games/language/words.h"
#include "engine/display/text.h"

namespace frostfin::language {

class checkdiccionary : public gameabstract {
public:
    static constexpr char kIcons[] = "books/common/icons/";

    checkdiccionary() : gameabstract("language.checkdiccionary") {}
    Ref<Group> build(const ItemSource& source) override;
    /// The next word, and after the last the first again.
    void nextIteration() override;

    std::vector<Word> pDiccionary;
    std::size_t pIndex = 0;  // of the word shown, counted from 1
    Ref<Text> pIndexText, pText;
    Ref<DisplayObject> pObjectImage;  // the icon, the error that stands for a missing one, or an empty frame
    Ref<Image> pAudioButton;          // only for a word that has speech
    Ref<Image> pNextButton;
    std::optional<std::string> pSpeechFile;

private:
    Ref<DisplayObject> newIcon(const Word& word) const;
    void speak() const;
};

}  // namespace frostfin::language

/*
 * Steps through the word list on each tap of the next button, showing the word, its number and its
 * icon, and speaking it if it has speech. build() makes the number and the button once;
 * nextIteration() replaces the rest. The rounds of this class do not open or close input or give a
 * verdict.
 */
#include "core/booksystem/sceneitems/games/language/checkdiccionary.h"

#include "core/booksystem/itembuilder.h"
#include "core/booksystem/soundmanager.h"
#include "engine/display/shapes.h"
#include "engine/engine.h"

namespace frostfin::language {
namespace {

const ItemRegistration<checkdiccionary> registration("language.checkdiccionary");

constexpr Point kWordAt{666, 550}, kIconAt{666, 320}, kIndexAt{1100, 750}, kNextAt{1100, 480}, kSpeakAt{300, 300};
constexpr Size kNextSize{200, 200}, kSpeakSize{172, 136}, kNoImage{300, 300};
constexpr Color kError{1, 0.2, 0.2};
constexpr double kIndexSize = 44;  // the word's number in the dictionary, for the maker to note down

Ref<Text> newCentredText(const Ref<Group>& parent, const std::string& text, Point at, TextOptions style = {}) {
    style.text = text;
    style.align = Align::center;
    Ref<Text> shown = newText(parent, style);
    shown->setPosition(at);
    return shown;
}

}  // namespace

Ref<Group> checkdiccionary::build(const ItemSource& source) {
    beforeBuild(source);
    // The words must be loaded before they are fetched on the next line.
    syllabicdiccionary::load();
    pDiccionary = syllabicdiccionary::getWords();
    pIndexText = newCentredText(pGameGroup, "0", kIndexAt, {.fontSize = kIndexSize});
    pNextButton = newImage(pGameGroup, "resource/common/playbutton_big.png", kNextSize);
    pNextButton->setPosition(kNextAt);
    onTap(pNextButton, [this] { nextIteration(); });
    return pDisplayGroup;
}

void checkdiccionary::nextIteration() {
    discard(pText);
    discard(pObjectImage);
    discard(pAudioButton);
    // Without this, speak() would still hold the voice of the word before when the new one has
    // none.
    pSpeechFile.reset();
    // Guards the remainder below against a division by zero; the number then stays at "0".
    if (pDiccionary.empty()) return;
    // The count starts at 1, so the remainder is taken before the step: with three words 0 gives
    // 1, 2 gives 3, and 3 gives 1 again. The list itself is read at pIndex - 1.
    pIndex = pIndex % pDiccionary.size() + 1;
    const Word& word = pDiccionary[pIndex - 1];

    pText = newCentredText(pGameGroup, word.word, kWordAt, {.font = "Shag-Lounge-Custom", .fontSize = 100});
    pObjectImage = newIcon(word);
    pIndexText->setText(static_cast<int>(pIndex));
    if (word.speech) {
        pSpeechFile = word.speech;
        pAudioButton = newImage(pGameGroup, "resource/common/playbutton.png", kSpeakSize);
        pAudioButton->setPosition(kSpeakAt);
        onTap(pAudioButton, [this] { speak(); });
        speak();
    }
}

// Always returns something to show, so the caller can place and discard it alike: a frame for a
// word with no image entry, a red message for an entry whose file does not exist, and otherwise
// the icon.
Ref<DisplayObject> checkdiccionary::newIcon(const Word& word) const {
    if (!word.image) {
        const Ref<Shape> frame = newRect(pGameGroup, Rect::around(kIconAt, kNoImage), kTransparent);
        frame->stroke = kWhite;
        frame->strokeWidth = 3;
        return frame;
    }
    const std::string file = kIcons + word.image->file;
    // Looked up before the image is made, so that a missing file shows its name on the page.
    if (!files().exists(file))
        return newCentredText(pGameGroup, "[ERROR] - File not found" + word.image->file, kIconAt,
                              {.fontSize = 30, .color = kError});
    const Ref<Image> icon = newImage(pGameGroup, file, word.image->size);
    icon->setPosition(kIconAt);
    return icon;
}

void checkdiccionary::speak() const {
    if (pSpeechFile) gSoundManager->directPlayVoiceOff(*pSpeechFile, "books/common/speech/", true);
}

}  // namespace frostfin::language

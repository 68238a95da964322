/*
 * Deals dictionary words to the word games and shows, speaks and writes them for the screen. A
 * game first gets its pool from newWordPool, which loads the dictionary before it reads it, then
 * passes the words dealt to the other functions here.
 */
#include "core/booksystem/sceneitems/games/language/words.h"

#include "core/booksystem/soundmanager.h"
#include "core/config.h"
#include "engine/data/utf8.h"

namespace frostfin::language {
namespace {

constexpr Size kPictureRoom{200, 150};

}  // namespace

WordPool newWordPool(const syllabicdiccionary::WordOptions& options,
                     const std::function<bool(const Word&)>& isPlayable) {
    syllabicdiccionary::load();
    std::vector<Word> words = syllabicdiccionary::getWords(options);
    // The default isPlayable is empty, and calling an empty std::function throws, so it is tested
    // first; without a filter each word that fits the options stays.
    if (isPlayable) std::erase_if(words, std::not_fn(isPlayable));
    if (words.empty()) throw XmlError("the dictionary has no word that this game can play");
    return WordPool(words);
}

std::vector<std::string> lettersOf(const XmlNode& element) {
    const auto own = element.attribute("letters" + gConfig->getLanguage());
    return explode(own ? *own : element.requiredAttribute("letters"), ",");
}

Ref<Image> newWordPicture(const Ref<Group>& parent, const Word& word, Point centre) {
    // value() throws for a word without a picture, so a game that shows pictures has to keep such
    // words out of its pool.
    const auto& [file, size] = word.image.value();
    const Ref<Image> picture = newImage(parent, "books/common/objects/" + file, size);
    picture->setPosition(centre);
    return picture;
}

void fitWordPicture(const Ref<Image>& picture) {
    // A picture of 300 by 300 gets scale 150 / 300 = 0.5, one of 400 by 100 gets 200 / 400 = 0.5,
    // and one that is within both limits keeps its scale.
    const Size size = picture->size;
    if (size.height > kPictureRoom.height)
        picture->setScale(kPictureRoom.height / size.height);
    else if (size.width > kPictureRoom.width)
        picture->setScale(kPictureRoom.width / size.width);
}

void speak(const Word& word) {
    if (!word.audio.empty()) gSoundManager->directPlayVoiceOff(word.audio.front(), "books/common/speech/");
}

std::string writtenSmall(const std::string& word) {
    const std::string small = utf8::lower(word);
    if (gConfig->getLanguage() != "de") return small;
    // Only the first character is raised again, so "HUND" becomes "hund" and then "Hund".
    return utf8::upper(utf8::substring(small, 0, 1)) + utf8::substring(small, 1);
}

}  // namespace frostfin::language

/*
 * Shows a word and several animals, and judges which animal is tapped. build() fixes the
 * languages, the positions and the pool of words; each round then deals different animals from it.
 * The answer is always pObjects.front(), which the text, the sound buttons, the option row and the
 * hint all rely on, and shuffled places keep it from being seen. The written word and the voice
 * choose their languages separately.
 */
#include "core/booksystem/sceneitems/games/language/chooseimage.h"

#include "core/booksystem/itembuilder.h"
#include "core/booksystem/soundmanager.h"
#include "core/config.h"
#include "core/libs/instructions/tap.h"
#include "core/libs/pressandspring.h"
#include "core/libs/wallet/wallet.h"
#include "engine/data/utf8.h"
#include "engine/display/shapes.h"

namespace frostfin::language {
namespace {

// The answer travels only in the start event, under the name that both choice games share.
const ItemRegistration<chooseimage> registration("language.chooseimage");

constexpr char kSpeechFolder[] = "books/common/speech/";
constexpr Size kAnimalReach{300, 340};  // the animal stands at the middle of its lower edge, a little inside it
constexpr double kBelowFeet = 24, kHintAbove = 90;
constexpr Millis kWrongWordTime = 1500ms, kWrongPause = 500ms;

}  // namespace

// English for everyone except users of English, who get Spanish.
std::string wordLanguageFor(const std::string& userLanguage) {
    return userLanguage == "en" ? "es" : "en";
}

// Picks the language of the pair that is not the user's. With primary "es" and secondary "en", a
// user of "es" hears "en", and a user of "fr" hears "es". Without a `languages` node there is no
// choice, and the result is empty.
std::optional<std::string> voiceLanguageFor(const XmlNode& item, const std::string& userLanguage) {
    const auto languages = item.child("languages");
    if (!languages) return {};
    const std::string primary = languages->requiredAttribute("primary");
    return primary == userLanguage ? languages->requiredAttribute("secondary") : primary;
}

// Every word in the pool must have a spine, since its name is read unchecked; the filter in
// build() sees to that.
std::vector<Word> dealAnimals(WordPool& pool, std::size_t count) {
    std::vector<Word> dealt;
    // One pass over the cycle meets every animal that it holds.
    for (std::size_t looked = 0; looked < pool.items().size() && dealt.size() < count; ++looked) {
        const Word& word = pool.next();
        const auto sameAnimal = [&](const Word& other) { return other.spine->name == word.spine->name; };
        // Two words may share one animal, and showing both would give two equal pictures with only
        // one of them right. A word skipped here has still used its turn in the pool.
        if (std::ranges::none_of(dealt, sameAnimal)) dealt.push_back(word);
    }
    // May hold fewer than `count` when words share animals, so callers go by its size.
    return dealt;
}

chooseimage::chooseimage()
    : gameabstract("language.chooseimage"),
      pRow(*this, {.onRight = [this](std::size_t option) { rightAnswer(pObjects[option]); },
                   .onWrong = [this](std::size_t option) { wrongAnswer(pObjects[option]); }}) {}

Ref<Group> chooseimage::build(const ItemSource& source) {
    beforeBuild(source);
    const std::string userLanguage = gConfig->getLanguage();
    pLanguage = voiceLanguageFor(pItemXML, userLanguage);
    pWordLanguage = wordLanguageFor(userLanguage);

    for (const XmlNode& position : requiredList("itempositions", "position"))
        pPositions.push_back({position.requiredNumber("x"), position.requiredNumber("y")});
    if (pPositions.size() < 2) throw XmlError(pGameModule + " needs two positions or more");

    pText = newPlacedItem<simpletext>(pGameGroup, pItemXML.required("textstyle"));
    pText->changeText();
    onTap(pText->pDisplayGroup, [this] {
        // The text can be tapped before the first round has dealt anything, hence the check.
        if (!pObjects.empty()) playAudio(pObjects.front().word);
    });

    pAudioButton = newPicture(pItemXML.required("audiobutton"));
    onTouch(pAudioButton, pressListener({.onRelease = [this] {
                gSoundManager->stopVoiceOff();
                if (!pObjects.empty()) playAudio(pObjects.front().word);
            }}));

    // A word qualifies only if it has an animal that does not swim, and a voice.
    pDiccionary = newWordPool({.language = pWordLanguage},
                              [](const Word& word) { return word.spine && !word.swims && word.speech; });
    if (pDiccionary.items().size() < pPositions.size())
        throw XmlError(
            fmt::format("{} has {} animals for {} places", pGameModule, pDiccionary.items().size(), pPositions.size()));

    pInstructions = make<instructions::tap>(pGameGroup);
    return pDisplayGroup;
}

void chooseimage::nextIteration() {
    beforeNextIteration();
    clearAnimals();

    const std::vector<Word> words = dealAnimals(pDiccionary, pPositions.size());
    const std::vector<Point> places = unsortTable(pPositions);
    // The first word becomes the answer, so the order in which animals are added matters. There
    // are never more words than places.
    for (std::size_t i = 0; i < words.size(); ++i) addAnimal(words[i], places[i]);
    std::vector<OptionRow::Option> options;
    for (std::size_t i = 0; i < pObjects.size(); ++i) options.push_back({pObjects[i].face, i == 0});
    pRow.deal(std::move(options));

    const Choice& answer = pObjects.front();
    pText->changeText(utf8::lower(answer.word.word));
    // The new animals were added to the same group after the text, and would otherwise cover it.
    pText->pDisplayGroup->toFront();
    playAudio(answer.word);
    if (pInstructions) {
        // Positions mark the feet, so the hint rises by half the reach and a margin: feet at y 600
        // put it at 600 - (170 + 90) = 340.
        pInstructions->setPosition(answer.face->position() - Point{0, kAnimalReach.height / 2 + kHintAbove});
        pInstructions->toFront();
        pInstructions->startAnimation();
    }
}

void chooseimage::clearAnimals() {
    // The row holds the faces of the round and reports indices into pObjects, so both are emptied
    // together.
    pRow.clear();
    pObjects.clear();
}

void chooseimage::addAnimal(const Word& word, Point feet) {
    const Ref<Group> face = newGroup(pGameGroup);
    face->setPosition(feet);
    // Centred at 24 - 170 = -146, the area runs from 316 above the feet to 24 below them, so a tap
    // just under the animal counts too.
    newHitArea(face, Rect::around({0, kBelowFeet - kAnimalReach.height / 2}, kAnimalReach));
    std::optional<Animal> animal = newAnimal(face, word);
    if (!animal) throw XmlError(word.word + " has no animal");
    pObjects.push_back({word, std::move(*animal), face});
}

void chooseimage::playAudio(const Word& word) const {
    if (!word.speech) return;
    // Stops the voice that is still speaking, so that quick taps do not make words overlap.
    gSoundManager->stopVoiceOff();
    gSoundManager->directPlayVoiceOff(*word.speech, kSpeechFolder, true, pLanguage);
}

void chooseimage::rightAnswer(const Choice& choice) {
    gSoundManager->stopVoiceOff();
    goodAnswer();
    choice.animal.call();
    destroyInstructions();
    // The coins start from the middle of the animal's reach, 170 above its feet, converted from
    // the face's own coordinates.
    gWallet->addCoins(kCoinsPerAnswer, choice.face->localToContent({0, -kAnimalReach.height / 2}),
                      {.oneIconPerCoin = true});
}

// The child hears what the animal that it chose is called, and may then try again.
void chooseimage::wrongAnswer(const Choice& choice) {
    // Input stays closed while the word is heard, so a second tap cannot cut it short; the verdict
    // follows after 1500 ms and is handed the callback that reopens input.
    closeInput();
    playAudio(choice.word);
    after(kWrongWordTime, [this] { badAnswer(reopenInput(), kWrongPause); });
}

}  // namespace frostfin::language

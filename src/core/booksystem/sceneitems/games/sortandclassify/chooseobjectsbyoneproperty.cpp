/*
 * Loads the words and their pictures once in build, then deals each round in nextIteration: one
 * word and as many pictures as there are positions, with at least one right picture among them. A
 * released picture closes input and is judged. A wrong one goes to badAnswer with reopenInput(),
 * while a right one is marked as taken and left to checkResult, which reopens input until no right
 * picture remains. Open input is thus the lock that keeps a second answer from being judged during
 * the first, and it gates the voice too.
 */
#include "core/booksystem/sceneitems/games/sortandclassify/chooseobjectsbyoneproperty.h"

#include "core/booksystem/itembuilder.h"
#include "core/booksystem/libs/localize.h"
#include "core/booksystem/sceneitems/games/common/effects.h"
#include "core/booksystem/sceneitems/games/language/chooseimage.h"
#include "core/booksystem/soundmanager.h"
#include "core/config.h"
#include "core/libs/pressandspring.h"

namespace frostfin::sortandclassify {
namespace {

const ItemRegistration<chooseobjectsbyoneproperty> registration("sortandclassify.chooseobjectsbyoneproperty");

constexpr char kSpeechFolder[] = "books/common/speech/";
constexpr Millis kPictureSpring = 500ms, kButtonSpring = 1000ms, kTakenAfter = 500ms, kTakenShrink = 200ms;
constexpr Millis kWrongPause = 500ms;

}  // namespace

std::string raisedLatin(std::string text) {
    // Works byte by byte; in UTF-8 the bytes of an accented letter all lie above the ASCII range
    // and pass unchanged, so "été" becomes "éTé".
    for (char& c : text)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return text;
}

Ref<Group> chooseobjectsbyoneproperty::build(const ItemSource& source) {
    beforeBuild(source);
    pLanguage = language::voiceLanguageFor(pItemXML, gConfig->getLanguage());

    pText = newPlacedItem<simpletext>(pGameGroup, pItemXML.required("textstyle"));
    pText->pId = "text";
    pText->changeText();
    onTap(pText->pDisplayGroup, [this] { playAudio(); });
    pAudioButton = newPicture(pItemXML.required("audiobutton"));
    onTouch(pAudioButton, pressListener({.time = kButtonSpring, .onRelease = [this] {
                                             gSoundManager->stopVoiceOff();
                                             playAudio();
                                         }}));

    for (const XmlNode& item : requiredList("objects", "item"))
        pObjectsXML[item.requiredAttribute("id")].push_back(item);
    std::vector<XmlNode> options = requiredList("options", "option");
    for (const XmlNode& option : options) {
        const std::string id = option.requiredAttribute("id");
        if (!_->getTranslationFromXML(option)) throw XmlError(fmt::format("{}: {} has no word", pGameModule, id));
        // nextIteration relies on this check: it looks the wanted id up with at and picks from
        // that list without testing for a missing one.
        if (!pObjectsXML.contains(id)) throw XmlError(fmt::format("{}: no picture is {}", pGameModule, id));
    }
    pPropertiesXML = Cycle<XmlNode>(options);
    for (const XmlNode& position : requiredList("itempositions", "position"))
        pPositions.push_back({position.requiredNumber("x"), position.requiredNumber("y")});
    return pDisplayGroup;
}

void chooseobjectsbyoneproperty::nextIteration() {
    beforeNextIteration();
    for (const Picture& picture : pObjects) picture.image->removeSelf();
    pObjects.clear();

    const XmlNode& property = pPropertiesXML.next();
    const std::string wanted = property.requiredAttribute("id");
    std::vector<std::string> ids;
    for (const auto& [id, items] : pObjectsXML) ids.push_back(id);
    const std::vector<int> order = unsortedTable(static_cast<int>(pPositions.size()));
    // The draw over ids may hit the wanted one again, so a round can hold several right pictures,
    // and the same picture can appear twice. With ids blue and red and blue wanted, position 0 is
    // surely blue and each other position may be either.
    for (std::size_t i = 0; i < pPositions.size(); ++i) {
        // The first is one of the property's own pictures; the others are each some property's last picture.
        const XmlNode item = i == 0 ? rng().pick(pObjectsXML.at(wanted)) : pObjectsXML.at(rng().pick(ids)).back();
        const Ref<Image> image = newPicture(item);
        const auto fixed = std::pair{item.number("x"), item.number("y")};
        // A picture's own place counts only when both x and y are given. The numbers in order
        // start at 1, hence the subtraction.
        image->setPosition(fixed.first && fixed.second ? Point{*fixed.first, *fixed.second}
                                                       : pPositions[static_cast<std::size_t>(order[i] - 1)]);
        const bool isSolution = item.requiredAttribute("id") == wanted;
        pObjects.push_back({image, isSolution});
        // The listener keeps the index, not a reference, because pObjects still grows in this loop
        // and may move its elements. A right picture answers once; a wrong one can be pressed
        // again.
        onTouch(image, pressListener({.time = kPictureSpring, .onRelease = [this, i] { onReleaseObject(i); }}),
                {.once = isSolution});
    }

    pText->changeText(raisedLatin(_->getTranslationFromXML(property).value_or("")));
    pText->pDisplayGroup->toFront();
    pAudioFile = property.attribute("audiofile");
    playAudio();
}

// A press counts where the finger is lifted, whatever lies there; one lifted after another answer counts for nothing.
void chooseobjectsbyoneproperty::onReleaseObject(std::size_t index) {
    if (!isInputOpen()) return;
    closeInput();
    gSoundManager->stopVoiceOff();
    Picture& picture = pObjects[index];
    if (!picture.pIsSolution) return badAnswer(reopenInput(), kWrongPause);
    picture.isTaken = true;
    // The image is captured by itself, so the delayed shrink does not depend on pObjects, which
    // the next round empties.
    after(kTakenAfter, [this, image = picture.image] { tween(image, {.scale = kTinyScale, .time = kTakenShrink}); });
    checkResult();
    playSound("gameok");
}

void chooseobjectsbyoneproperty::checkResult() {
    closeInput();
    // Looks at isTaken, so the caller must set it first; otherwise the picture just taken would
    // still count as open and the round could not end.
    if (std::ranges::any_of(pObjects, [](const Picture& picture) { return picture.pIsSolution && !picture.isTaken; }))
        openInput();
    else
        goodAnswer();
}

void chooseobjectsbyoneproperty::playAudio() const {
    if (!isInputOpen() || !pAudioFile) return;
    gSoundManager->stopVoiceOff();
    gSoundManager->directPlayVoiceOff(*pAudioFile, kSpeechFolder, true, pLanguage);
}

}  // namespace frostfin::sortandclassify

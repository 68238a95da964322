/*
 * Runs rounds in which one animal's call is played and the child picks that animal from several
 * tiles. The first word drawn for a round is the answer, so its button has pId 1 and stands at the
 * front of pObjects. playStatement hides the tiles and plays the answer's call; when it ends,
 * statementComplete shows the tiles again, onTapItem plays the call of the tile that is tapped,
 * and checkResult judges the choice once that call is over. pPlaying marks the time in which the
 * question sounds and keeps taps on the tiles out.
 */
#include "core/booksystem/sceneitems/games/music/listenandrecognize.h"

#include "core/booksystem/itembuilder.h"
#include "core/booksystem/soundmanager.h"
#include "core/libs/instructions/tap.h"
#include "core/libs/tablehelper.h"
#include "core/libs/wallet/wallet.h"
#include "engine/engine.h"

namespace frostfin::music {
namespace {

const ItemRegistration<listenandrecognize> registration("music.listenandrecognize");

constexpr Size kBase{237, 239}, kIcon{163, 163};
constexpr Point kIconOffset{-11, -11};
constexpr Millis kFade = 100ms, kPulseStart = 100ms, kPulse = 300ms;
constexpr double kStatementLow = 0.9, kTappedLow = 0.95;

}  // namespace

Ref<Group> listenandrecognize::build(const ItemSource& source) {
    beforeBuild(source);
    for (const XmlNode& position : requiredList("positions", "position"))
        pPositions.push_back({position.requiredNumber("left"), position.requiredNumber("top")});
    if (pPositions.size() < 2) throw XmlError(pGameModule + " needs two positions or more");

    // Only the animals whose call is there: most words' sounds are spoken words, and an apple has no call.
    pDiccionary = language::newWordPool({.language = syllabicdiccionary::kBase}, [](const language::Word& word) {
        return word.image && !word.audio.empty() && files().exists(kCalls + word.audio.front());
    });

    // The tiles are square, and the drums round.
    pIconMask = loadMask(pResourcePath + "recognizeanimal/iconmask.png");
    pPlayStatementButton = newPicture(pItemXML.required("soundbutton"));
    onTap(pPlayStatementButton, [this] { playStatement(); }, {.whileClosed = true});
    pInstructions = make<instructions::tap>(pGameGroup);
    pInstructions->isVisible = false;
    return pDisplayGroup;
}

void listenandrecognize::nextIteration() {
    beforeNextIteration();
    clearButtons();
    const auto count = static_cast<std::size_t>(currentPuzzle().requiredNumber("numobjects"));
    // The answer is dealt first in each round, so the places are shuffled; in a fixed order the
    // answer would stand in the same place every time. With numobjects at 4 and three positions,
    // three animals are dealt.
    const std::vector<Point> places = unsortTable(pPositions);
    for (std::size_t i = 0; i < std::min(count, places.size()); ++i) {
        const language::Word& word = pDiccionary.next();
        const Ref<Group> group = newGroup(pGameGroup);
        group->setPosition(places[i]);
        group->alpha = 0;
        newPicture("recognizeanimal/basebutton.png", kBase, group);
        const Ref<Image> icon = newImage(group, "books/common/icons/" + word.image->file, kIcon);
        icon->setPosition(kIconOffset);
        icon->mask = pIconMask;
        pObjects.push_back({group, static_cast<int>(i) + 1, loadSound(kCalls + word.audio.front()), {}});
    }
    // The handler carries the id and looks the button up when tapped, because pObjects is emptied
    // and refilled for each round. Ids start at 1, so id 3 is pObjects[2].
    for (Button& button : pObjects) onTap(button.group, [this, id = button.pId] { onTapItem(pObjects[id - 1]); });
    pPlayStatementButton->setScale(1);
    playStatement();
}

void listenandrecognize::playStatement() {
    if (pPlaying) return;
    for (Button& button : pObjects) {
        cancelTweens(button.group);
        tween(button.group, {.alpha = 0, .time = kFade});
    }
    if (!isInputOpen() || pObjects.empty()) return;
    pPlaying = true;
    audio().stopAll();
    pStatementChannel =
        audio().play(pObjects.front().pSoundHandler, {}, *this, [this](const SoundEnd&) { statementComplete(); });
    pStatementPulse = pulse(pPlayStatementButton, kStatementLow);
}

void listenandrecognize::statementComplete() {
    // This must come before the check of the input: if the flag stayed set, playStatement would
    // return at its first line from then on.
    pPlaying = false;
    if (!isInputOpen()) return;
    for (Button& button : pObjects) tween(button.group, {.alpha = 1, .time = kFade});
    pStatementPulse.cancel();
    cancelTweens(pPlayStatementButton);
    pPlayStatementButton->setScale(1);
    if (pInstructions) {
        pInstructions->setPosition(pObjects.front().group->position());
        pInstructions->isVisible = true;
        pInstructions->toFront();
        pInstructions->startAnimation();
    }
}

void listenandrecognize::onTapItem(Button& button) {
    // Faded out, while the question plays, the animals are not there to be tapped.
    if (button.group->alpha < 1 || pPlaying) return;
    audio().stopAll();
    const int id = button.pId;
    audio().play(button.pSoundHandler, {}, *this, [this, id](const SoundEnd& end) { checkResult(end, id); });
    gSoundManager->stopVoiceOff();
    // A right tap closes the input at once, so no second tap can change the choice while the call
    // is still playing. After a wrong tap the input stays open, and another animal may be tapped
    // before the verdict.
    if (id == 1) closeInput();
    for (Button& other : pObjects) other.pulse.cancel(), other.group->setScale(1);
    button.pulse = pulse(button.group, kTappedLow);
    if (pInstructions) pInstructions->hide();
}

void listenandrecognize::checkResult(const SoundEnd& end, int id) {
    // A call that was cut short gives no verdict, and an id beyond the buttons now shown belongs
    // to a round that has been cleared.
    if (!end.completed || id > std::ssize(pObjects)) return;
    Button& button = pObjects[id - 1];
    button.pulse.cancel();
    cancelTweens(button.group);
    button.group->setScale(1);
    if (id == 1) {
        gWallet->addCoins(kCoinsPerAnswer, button.group->parent()->localToContent(button.group->position()),
                          {.oneIconPerCoin = true});
        goodAnswer();
        destroyInstructions();
        return;
    }
    badAnswer(
        [this] {
            openInput();
            playStatement();
        },
        kAnswerPause);
}

// The object drops to the low scale at once, then grows back to 1 over and over, dropping again at
// each repeat. The handle covers just the wait before the growing starts; a pulse that is already
// running ends through cancelTweens, so a full stop needs both, and then a scale of 1.
Handle listenandrecognize::pulse(const Ref<DisplayObject>& object, double low) {
    cancelTweens(object);
    object->setScale(low);
    return after(kPulseStart, [this, object, low] {
        tween(object, {.scale = 1, .time = kPulse, .iterations = kForever, .onRepeat = [object, low] {
                           object->setScale(low);
                       }});
    });
}

void listenandrecognize::clearButtons() {
    for (Button& button : pObjects) button.group->removeSelf();
    pObjects.clear();
}

void listenandrecognize::destroy() {
    audio().stopAll();
    clearButtons();
    afterDestroy();
}

}  // namespace frostfin::music

/*
 * Runs the life of a special game's scene, from its music and first steps to the clearing up when
 * it is left. Before showing, it removes hidden scenes and calls introduce(); begin() follows once
 * it is shown. Hiding does its work before the fade, and the scene then removes itself. A restart
 * goes through the reload scene instead of resetting any state.
 */
#include "specialgames/specialgame.h"

#include "core/booksystem/bookmanager.h"
#include "core/booksystem/libs/globalfunctions.h"
#include "core/libs/autosizedimage.h"
#include "core/libs/canvas.h"
#include "core/libs/controlbar.h"
#include "core/libs/pressandspring.h"
#include "core/libs/scenechange.h"
#include "core/usersmanagement/progressmanager.h"
#include "specialgames/reloadscene.h"

namespace frostfin {
namespace {

constexpr auto kPlayground = "playground";
constexpr Millis kPlaygroundDelay = 300ms;  // as a page's buttons wait, for the spring to be seen

}  // namespace

void SpecialScene::show(Phase phase) {
    if (phase == Phase::did) return begin();
    scenes().removeHidden();
    if (pPlaysMusic) playMainMusic("arcadetheme");
    introduce();
}

void SpecialScene::hide(Phase phase) {
    if (phase == Phase::did) return;
    cancelOwned();
    gSoundManager->stopVoiceOff();
    // A channel may have passed to another sound since, so it is stopped only if it still carries
    // the one started here.
    for (const auto& [channel, sound] : pPlayed)
        if (audio().soundOn(channel) == sound) audio().stop(channel);
    leave();
    scenes().removeScene(name());
}

Ref<Group> SpecialScene::buildPlayGroup() {
    newImage(view(), imageFile("background.jpg"), kCanvas)->setPosition(screen().centre());
    const auto group = newGroup(view());
    group->setPosition(canvasOrigin());
    return group;
}

void SpecialScene::buildControlBar(std::vector<std::string> speech) {
    const Size icon = barButtonSize(BarButton::speech);
    pSpeechButton = newSpeechButton(view(), {.pausedImage = {"resource/common/pausedicon.png", icon},
                                             .playingImage = {"resource/common/playingicon.png", icon},
                                             .directory = speechFolder(),
                                             .files = std::move(speech)});
    pSpeechButton->setPosition(barPlace(BarButton::speech));

    // Without a playground scene in the book, pPlaygroundButton stays unset.
    if (!gBookManager->getSceneById(kPlayground)) return;
    pPlaygroundButton = newAutoSizedImage(view(), "resource/common/playgroundbutton.png",
                                          barButtonSize(BarButton::playground), barPlace(BarButton::playground));
    pressAndSpring(pPlaygroundButton,
                   {.action = [] { gBookManager->gotoScene(kPlayground); }, .delay = kPlaygroundDelay});
    onTap(pPlaygroundButton, [] {}, {.whileClosed = true});  // its taps go no further than the button
}

// Needs buildControlBar() to have run, since that creates the speech button.
void SpecialScene::say(const std::string& file) {
    pSpeechButton->changeAudioFile(speechFolder(), file);
    pSpeechButton->playSpeech();
}

void SpecialScene::play(const Sound& sound, PlayOptions options) {
    // Channel 0 means that nothing was started, so nothing is remembered. A later sound on the
    // same channel replaces the earlier entry.
    if (const int channel = audio().play(sound, options)) pPlayed[channel] = sound;
}

// The level is ignored here; a game that has levels overrides this.
void SpecialGame::startGame(std::optional<int>) {
    restartAt(name());
}

// The target travels in the params of the reload scene, which enters it after this fade.
void SpecialGame::restartAt(const std::string& scene) {
    gotoSceneWithHistory(reloadscene::kName, withFade(300ms, sceneParams(reloadscene::Params(scene))), false);
}

void SpecialGame::endGame() {
    // The ids are filled in first because gameCompleted() is handed this very object.
    GameItem::pName = pGameId = pIdentity.gameId;
    pGameRewardId = pIdentity.card;
    gProgressManager->gameCompleted(*this);
}

}  // namespace frostfin

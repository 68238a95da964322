#include "specialgames/specialgame.h"

#include "core/booksystem/libs/globalfunctions.h"
#include "core/libs/canvas.h"
#include "core/libs/scenechange.h"
#include "core/usersmanagement/progressmanager.h"
#include "specialgames/reloadscene.h"

namespace frostfin {
namespace {

constexpr Size kSpeechIcon{98, 98};
constexpr Point kSpeechMargin{170, 60};  // from the top-right corner

}  // namespace

void SpecialScene::show(Phase phase) {
    if (phase == Phase::did) return begin();
    scenes().removeHidden();
    playMainMusic("arcadetheme");
    introduce();
}

void SpecialScene::hide(Phase phase) {
    if (phase == Phase::did) return;
    cancelOwned();
    gSoundManager->stopVoiceOff();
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

void SpecialScene::buildSpeechButton(std::vector<std::string> files) {
    pSpeechButton = newSpeechButton(view(), {.pausedImage = {"resource/common/pausedicon.png", kSpeechIcon},
                                             .playingImage = {"resource/common/playingicon.png", kSpeechIcon},
                                             .directory = speechFolder(),
                                             .files = std::move(files)});
    pSpeechButton->setPosition({screen().content.width - kSpeechMargin.x - gWideScreenCorrection, kSpeechMargin.y});
}

void SpecialScene::say(const std::string& file) {
    pSpeechButton->changeAudioFile(speechFolder(), file);
    pSpeechButton->playSpeech();
}

void SpecialScene::play(const Sound& sound) {
    if (const int channel = audio().play(sound)) pPlayed[channel] = sound;
}

void SpecialGame::startGame(std::optional<int>) {
    restartAt(name());
}

void SpecialGame::restartAt(const std::string& scene) {
    gotoSceneWithHistory(reloadscene::kName, withFade(300ms, sceneParams(reloadscene::Params(scene))), false);
}

void SpecialGame::endGame() {
    GameItem::pName = pGameId = pIdentity.gameId;
    pGameRewardId = pIdentity.card;
    gProgressManager->gameCompleted(*this);
}

}  // namespace frostfin

#include "scenes/worldmap/narrator.h"

#include "core/booksystem/sceneitems/games/common/animal.h"
#include "core/booksystem/soundmanager.h"
#include "core/libs/canvas.h"
#include "engine/display/screen.h"

namespace frostfin {
namespace {

constexpr double kBearScale = 0.12;
constexpr double kBearX = 1000;        // on the canvas, right of the cards that appear in the middle
constexpr double kFeetAboveEdge = 12;  // the bear is seen whole, standing on the map's bottom edge
constexpr Millis kSlideTime = 300ms;

}  // namespace

Narrator::Narrator(const Ref<Group>& parent)
    // On a near-square screen the map ends above the screen's bottom edge, and the band below it is no ground.
    : pBear(newGroup(parent)), pOriginalPos(canvasOrigin().y + visibleCanvas().bottom - kFeetAboveEdge) {
    // It faces the cards in the middle, idling as it breathes.
    if (const auto bear = newAnimal(pBear, "osopolar", {.scale = kBearScale, .facing = Facing::right}))
        bear->figure->setAnimation(1, "idle 2", true);
    pBear->setPosition({canvasOrigin().x + kBearX, hiddenY()});
    pBear->isVisible = false;
}

void Narrator::showBear() {
    cancelTweens(pBear);
    pBear->isVisible = true;
    pBear->animate({.y = pOriginalPos, .time = kSlideTime, .easing = easing::outQuad});
}

void Narrator::hideBear() {
    cancelTweens(pBear);
    pBear->animate({.y = hiddenY(), .time = kSlideTime, .easing = easing::inQuad, .onComplete = [this] {
                        pBear->isVisible = false;
                    }});
}

void Narrator::say(const std::string& line, Owner::Callback then) {
    stopWaiting();
    if (!gSoundManager->directPlayVoiceOff(line + ".mp3", "resource/worldmap/speech/")) {
        pLine.after(0ms, std::move(then));
        return;
    }
    const Sound voice = audio().soundOn(soundmanager::pVoiceOffChannel);
    pLine.listen(gSoundManager->soundManager, [voice, then = std::move(then)](const SoundManagerEvent& end) {
        if (end.handler == voice) then();
    });
}

}  // namespace frostfin

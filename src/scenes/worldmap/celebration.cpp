/*
 * Runs the celebration of a cleaned continent on the world map. The constructor zooms in and
 * starts a narration and a timer, and both lead to clearContinentNextStep. The first to arrive
 * cleans up and gives the continent's card. The second returns to the world or, with nothing left
 * polluted, tells the end of the story and gives the final card first.
 */
#include "scenes/worldmap/celebration.h"

#include "core/booksystem/soundmanager.h"
#include "core/usersmanagement/continents.h"
#include "core/usersmanagement/usersmanager.h"
#include "engine/particles/emitter.h"
#include "scenes/album/albumhelper.h"

namespace frostfin {
namespace {

constexpr double kCardScale = 0.5, kNothing = 0.00001;
constexpr Millis kHalfTurn = 250ms, kCardShownFor = 2000ms;

}  // namespace

Celebration::Celebration(WorldMap& map, std::string continent, int stillPolluted)
    : pMap(map), pContinent(std::move(continent)), pStillPolluted(stillPolluted) {
    pMap.pBar.hideNavigationBar();
    pMap.zoomMap(pMap.getWorldIconByName(pContinent));
    pMap.pNarrator.showBear();
    // Whichever of the two comes first cleans up, and the other goes on.
    pMap.pNarrator.say(pContinent + "completed", [this] { clearContinentNextStep(); });
    after(500ms, [this] { clearContinentNextStep(); });
}

void Celebration::clearContinentNextStep() {
    // The exchange makes the first call clean up and the second go on. If the voice lasts three
    // seconds, the timer cleans at half a second and the end of the voice moves on.
    if (!std::exchange(pIsCleanedUp, true))
        cleanUp();
    else if (pStillPolluted > 0)
        returnToWorld();
    else
        pMap.pNarrator.say("endmessage", [this] { closeStory(); });
}

void Celebration::cleanUp() {
    pMap.pPollution.cleanUp(pContinent);
    pMap.pThermometer.setTermometer({}, pStillPolluted);
    // The result is used unchecked, so every continent celebrated needs an entry in
    // kContinentCards.
    giveCard(std::ranges::find(kContinentCards, pContinent, &ContinentCard::continent)->card);
}

void Celebration::closeStory() {
    giveCard(kFinalCard);
    returnToWorld();
}

void Celebration::returnToWorld() {
    pMap.pNarrator.hideBear();
    pMap.zoomMap();
    after(1000ms, [this] {
        pMap.handOver();
        // Fields are still read after the hand-over, so handOver must not destroy this object at
        // once.
        if (pStillPolluted > 0) pMap.pMusic.play(Jukebox::kMain);
    });
}

void Celebration::giveCard(const std::string& card) {
    // The card is recorded before anything is drawn, so the player owns it even if its pictures
    // cannot be made.
    gUsersManager->addCardToCurrentUser(card);
    // The final card may come while the continent's card is still in view, and pCard holds only
    // one.
    destroyCard();
    pCard = newGroup(pMap.pRoot);
    pCard->setPosition(screen().centre());
    pCard->rotation = 10;
    pCard->setScale(0.0001);
    const auto back = albumhelper::getCardById(pCard, card, {.back = true, .scale = kCardScale});
    const auto front = albumhelper::getCardById(pCard, card, {.back = false, .scale = kCardScale});
    if (back && front) animateCard(back, front);
}

void Celebration::animateCard(const Ref<Group>& back, const Ref<Group>& front) {
    newEmitter(pMap.pRoot, "resource/particles/lockexplosion.json", pCard->position());
    audio().play(loadCommonSound("lockexplosion"));
    pCard->animate({.scale = 1, .time = 2 * kHalfTurn});
    front->isVisible = false;
    front->xScale = kNothing;
    // The turn is two halves: the back narrows for 250 ms, then the front widens for 250 ms.
    // Together they last as long as the card's growth of 500 ms.
    tween(back, {.xScale = kNothing, .time = kHalfTurn, .onComplete = [back, front] {
                     back->isVisible = false;
                     front->isVisible = true;
                     front->animate({.xScale = 1, .time = kHalfTurn});
                 }});
    tween(pCard, {.scale = kNothing, .delay = kCardShownFor, .easing = easing::inBack, .onComplete = [this] {
                      destroyCard();
                  }});
}

}  // namespace frostfin

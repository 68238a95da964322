/*
 * Decides whether a card is still to be won, builds it from a back and a front picture, and plays
 * its reveal. The flight, the turning over and the delayed shrinking are all started together and
 * run on their own.
 */
#include "core/booksystem/sceneitems/games/common/rewardcard.h"

#include "core/booksystem/bookmanager.h"
#include "core/booksystem/sceneitems/games/common/effects.h"
#include "core/booksystem/soundmanager.h"
#include "core/globals.h"
#include "core/usersmanagement/progressmanager.h"
#include "core/usersmanagement/usersmanager.h"
#include "scenes/album/albumhelper.h"

namespace frostfin {
namespace {

constexpr Millis kRevealTime = 500ms;

}  // namespace

bool RewardCard::isDue(const std::string& card) {
    const auto game = gBookManager->getCurrentSceneName();
    // Without a scene name or a book id no card is due. Otherwise either an uncompleted game or a
    // missing card is enough.
    return game && gBookManager->pId &&
           (!gProgressManager->isGameCompleted(gUsersManager->getCurrentUserId(), gBookManager->pId, game) ||
            !gUsersManager->userHasCard(card));
}

void RewardCard::init() {
    pBack = albumhelper::getCardById(self<Group>(), pCardId, {.scale = pFaceScale});
    pFront = albumhelper::getCardById(self<Group>(), pCardId, {.back = false, .scale = pFaceScale});
    // Tested before the front is first used below.
    if (!pBack) throw XmlError("the catalogue has no card \"" + pCardId + '"');
    pFront->isVisible = false;
}

void RewardCard::reveal(const Reveal& how) {
    if (isRemoved()) return;
    if (how.burst) burst(parent(), position(), "lockexplosion");
    gSoundManager->directPlayVoiceOff(how.golden ? "wongoldencard.mp3" : "woncard.mp3");
    tween(self(), {.x = how.point.x, .y = how.point.y, .scale = how.scale, .time = kRevealTime, .easing = how.easing});
    flip();
    // The delay counts from the start of the reveal: by default the card rests for 1500 ms after
    // its flight of 500 ms.
    tweenAndRemove(*this, self(), {.scale = kTinyScale, .delay = how.shrinkAfter, .easing = easing::inBack});
}

// Narrows the back to a sliver, swaps the pictures and widens the front. Each half takes 250 ms,
// so the turn lasts as long as the flight.
void RewardCard::flip() {
    const auto showFront = [this] {
        pBack->isVisible = false;
        pFront->isVisible = true;
        pFront->xScale = kTinyScale;
        tween(pFront, {.xScale = 1, .time = kRevealTime / 2});
    };
    tween(pBack, {.xScale = kTinyScale, .time = kRevealTime / 2, .onComplete = showFront});
}

}  // namespace frostfin

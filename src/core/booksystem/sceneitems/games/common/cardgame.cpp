/*
 * Carries a reward card through a game: dealCard() puts it into play, revealCard() shows it,
 * awardCard() records the win and gameOver() opens the popup. They share pCard, which awardCard()
 * and revealCard() use unchecked, so a card must have been dealt before either is called.
 */
#include "core/booksystem/sceneitems/games/common/cardgame.h"

#include "core/booksystem/bookmanager.h"
#include "core/booksystem/libs/localize.h"
#include "core/globals.h"
#include "core/usersmanagement/progressmanager.h"
#include "core/usersmanagement/usersmanager.h"

namespace frostfin {

void cardgame::pause() {
    discard(pCard);
    gameabstract::pause();
}

Ref<RewardCard> cardgame::dealCard(const Ref<Group>& parent, CardLook look, Point place) {
    discard(pCard);
    pCard = make<RewardCard>(parent, pItemXML.requiredAttribute("rewardid"), look.faceScale);
    // The glow is made inside the card's group, so it moves, scales and turns with the card.
    if (const auto glow = pItemXML.child("cardglow")) newPicture(*glow, pCard)->toBack();
    pCard->setScale(look.scale);
    pCard->rotation = look.rotation;
    pCard->setPosition(place);
    return pCard;
}

void cardgame::awardCard(int level) {
    // Once this is set, isCardUpForGrabs() is false, so a game that asks it first awards the card
    // once.
    pCard->pFound = true;
    gProgressManager->completeGame(gUsersManager->getCurrentUserId(), gBookManager->pId,
                                   gBookManager->getCurrentSceneName(), level);
    gUsersManager->addCardToCurrentUser(pAnimalId);
}

void cardgame::revealCard(const RewardCard::Reveal& how) {
    playSound("takecard");
    pCard->toFront();
    pCard->reveal(how);
}

void cardgame::gameOver(int score, const std::optional<std::string>& message) {
    showGameOver(score, pAnimalId, message ? std::optional(_->t(*message)) : std::nullopt);
}

}  // namespace frostfin

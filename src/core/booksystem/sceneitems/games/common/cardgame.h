// The base of the arcade games that put their reward card into play. Taking the card is what completes such a game;
// play goes on until the game's own end, which leads to the game-over popup and brings no chest.
#pragma once

#include "core/booksystem/sceneitems/games/common/rewardcard.h"
#include "core/booksystem/sceneitems/games/gameabstract.h"

namespace frostfin {

class cardgame : public gameabstract {
public:
    /// `animalId` is the card that the game gives, and the animal that its popup shows.
    cardgame(std::string gameModule, std::string animalId)
        : gameabstract(std::move(gameModule)), pAnimalId(std::move(animalId)) {}
    void pause() override;

    /// Whether a card is to be put into play.
    bool isCardDue() const { return RewardCard::isDue(pAnimalId); }

    Ref<RewardCard> pCard;

protected:
    struct CardLook {
        double faceScale;
        double scale = 1, rotation = 0;
    };

    /// Puts the card of @rewardid face down into play, in place of one that is still there.
    /// The picture of a `cardglow` element lies behind it and counts as part of it.
    Ref<RewardCard> dealCard(const Ref<Group>& parent, CardLook look, Point place = {});
    /// Whether the card is in play and has not been taken yet.
    bool isCardUpForGrabs() const { return isInPlay(pCard) && !pCard->pFound; }
    /// Records the game as completed and gives the player its card.
    void awardCard(int level = 1);
    void revealCard(const RewardCard::Reveal& how);
    /// Opens the popup, with the message in the player's language.
    void gameOver(int score, const std::optional<std::string>& message = {});

private:
    std::string pAnimalId;
};

}  // namespace frostfin

// The card that an arcade game puts face down into play until the child has won it.
// Once taken, it flies up and turns over while play goes on.
#pragma once

#include "engine/display/displayobject.h"

namespace frostfin {

class RewardCard : public Group {
public:
    struct Reveal {
        Point point;  // in the card's parent
        double scale = 1;
        bool golden = false;  // chooses the voice
        bool burst = true;
        Easing easing = easing::inOutQuad;
        Millis shrinkAfter = 2000ms;
    };

    /// Whether the current player has still to complete the game of the current book scene, or lacks its card: a
    /// player whose cards were lost with a damaged save wins the card again.
    static bool isDue(const std::string& card);

    /// Throws when the catalogue has no such card.
    RewardCard(std::string cardId, double faceScale) : pCardId(std::move(cardId)), pFaceScale(faceScale) {}
    void init();

    /// Ends with the card removing itself.
    void reveal(const Reveal& how);

    bool pFound = false;
    Ref<Group> pBack, pFront;

private:
    void flip();

    std::string pCardId;
    double pFaceScale;
};

/// Whether there is a card that has not been removed yet.
inline bool isInPlay(const Ref<RewardCard>& card) {
    return card && !card->isRemoved();
}

}  // namespace frostfin

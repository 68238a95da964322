// A card with a back and a face that turns over, narrowing to an edge and widening again; and a grid of such cards,
// dealt face down in pairs, in which the child turns two at a time to find the pairs.
#pragma once

#include "core/booksystem/sceneitems/games/gameabstract.h"
#include "engine/base/random.h"

namespace frostfin {

class FlipCard : public Group {
public:
    static constexpr Millis kHalfTurn = 100ms;

    void init();

    /// What each side shows goes into these; the card lies face down.
    const Ref<Group>& back() const { return pBack; }
    const Ref<Group>& face() const { return pFace; }
    bool showsFace() const { return pFace->isVisible; }
    bool isTurning() const { return pTurn.isActive(); }

    /// The owner runs the turn, which ends with it; `then` follows the turn.
    void turn(Owner& owner, bool faceUp, std::function<void()> then = {});
    /// At once.
    void show(bool faceUp);

private:
    Ref<Group> pBack, pFace;
    Handle pTurn;
};

/// Pairs of cards, face down in rows. A tap turns a card up; the second of two shows whether they match; matched
/// ones stay up, others turn down again after a while, or at once when a third card is tapped.
class PairsGrid {
public:
    struct Rules {
        int columns = 4, rows = 3;  // an odd product leaves the last place empty
        Size card;                  // the size of one card, unscaled
        double gap = 20;
        Size box{500, 500};  // the grid is scaled down to fit it, never up
        Millis mismatchShown = 1200ms;
        std::function<void()> onTurn;                        // a card begins to turn
        std::function<void(const Ref<FlipCard>&)> onTurnUp;  // the child has turned this card up
        std::function<void(int pair)> onPair;                // a pair is found
        std::function<void()> onMismatch;
        std::function<void()> onCleared;  // the last pair is found
    };

    /// `makeCard(grid, pair)` makes a card, in the grid's group, whose face shows the pair; it is called twice for
    /// each pair. The grid stands centred on `centre` in the parent.
    PairsGrid(gameabstract& game, const Ref<Group>& parent, Point centre, Rules rules,
              const std::function<Ref<FlipCard>(const Ref<Group>& grid, int pair)>& makeCard, Random& random = rng());
    PairsGrid(const PairsGrid&) = delete;
    ~PairsGrid() {
        pTurnDown.cancel();
        pGroup->removeSelf();
    }

    const Ref<Group>& group() const { return pGroup; }
    /// Place by place, row by row.
    std::vector<Ref<FlipCard>> cards() const;
    int pairOf(const Ref<FlipCard>& card) const;
    bool isMatched(const Ref<FlipCard>& card) const;

private:
    struct Card {
        Ref<FlipCard> card;
        int pair;
        bool isUp = false, isMatched = false;
    };

    void onTap(Card& card);
    void turnUp(Card& card);
    void turnDown(Card& card);
    void turnBothDown();

    gameabstract& pGame;
    Rules pRules;
    Ref<Group> pGroup;
    std::vector<std::unique_ptr<Card>> pCards;  // place by place
    Card *pFirst = nullptr, *pSecond = nullptr;
    Handle pTurnDown;
};

}  // namespace frostfin

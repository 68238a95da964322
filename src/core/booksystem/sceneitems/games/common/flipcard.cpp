/*
 * Turns cards over in two half turns, and runs a game of pairs on a shuffled grid of them. A tap
 * goes to PairsGrid::onTap(), which turns the card up and remembers it as pFirst or pSecond; a
 * match clears both at once, while a mismatch leaves them set until the timer or the next tap
 * calls turnBothDown().
 */
#include "core/booksystem/sceneitems/games/common/flipcard.h"

#include "core/booksystem/sceneitems/games/common/effects.h"
#include "core/libs/tablehelper.h"

namespace frostfin {

void FlipCard::init() {
    pBack = newGroup(self<Group>());
    pFace = newGroup(self<Group>());
    show(false);
}

void FlipCard::show(bool faceUp) {
    pFace->isVisible = faceUp;
    pBack->isVisible = !faceUp;
}

void FlipCard::turn(Owner& owner, bool faceUp, std::function<void()> then) {
    cancelTweens(self());
    pTurn = owner.tween(
        self(), {.xScale = kTinyScale, .time = kHalfTurn, .onComplete = [this, &owner, faceUp, then = std::move(then)] {
                     // The sides change places while the card is too narrow to be seen, and then
                     // it widens again.
                     show(faceUp);
                     pTurn = owner.tween(self(), {.xScale = 1, .time = kHalfTurn, .onComplete = then});
                 }});
}

PairsGrid::PairsGrid(gameabstract& game, const Ref<Group>& parent, Point centre, Rules rules,
                     const std::function<Ref<FlipCard>(const Ref<Group>& grid, int pair)>& makeCard, Random& random)
    : pGame(game), pRules(std::move(rules)), pGroup(newGroup(parent)) {
    // The default 4 by 3 gives 6 pairs, so 12 cards; with 3 by 3 the division drops the half and
    // gives 4 pairs, so 8 cards.
    const int pairs = pRules.columns * pRules.rows / 2;
    std::vector<std::unique_ptr<Card>> made;
    for (int pair = 1; pair <= pairs; ++pair)
        for (int twice = 0; twice < 2; ++twice)
            made.push_back(std::make_unique<Card>(Card{makeCard(pGroup, pair), pair}));

    const Size pitch{pRules.card.width + pRules.gap, pRules.card.height + pRules.gap};
    const Size whole{pitch.width * pRules.columns - pRules.gap, pitch.height * pRules.rows - pRules.gap};
    // The drawn numbers start at 1 and each comes once, so each card is moved out of `made`
    // exactly once.
    for (const int drawn : unsortedTable(getLength(made), random)) {
        const int place = getLength(pCards);
        Card& card = *made[drawn - 1];
        // For cards 100 wide with a gap of 20 in 4 columns, the pitch is 120 and the whole is 460
        // wide, so the centres run from -180 to 180.
        card.card->setPosition({(place % pRules.columns) * pitch.width - (whole.width - pRules.card.width) / 2,
                                (place / pRules.columns) * pitch.height - (whole.height - pRules.card.height) / 2});
        // The reference stays good after the move into pCards, since the card itself stays where
        // it was allocated.
        pGame.onTap(card.card, [this, &card] { onTap(card); });
        pCards.push_back(std::move(made[drawn - 1]));
    }
    pGroup->setScale(std::min({1.0, pRules.box.width / whole.width, pRules.box.height / whole.height}));
    pGroup->setPosition(centre);
}

std::vector<Ref<FlipCard>> PairsGrid::cards() const {
    std::vector<Ref<FlipCard>> cards;
    for (const auto& card : pCards) cards.push_back(card->card);
    return cards;
}

int PairsGrid::pairOf(const Ref<FlipCard>& card) const {
    // The card must be one of this grid's; the search result is used without a check.
    return (*std::ranges::find(pCards, card, [](const auto& each) { return each->card; }))->pair;
}

bool PairsGrid::isMatched(const Ref<FlipCard>& card) const {
    return (*std::ranges::find(pCards, card, [](const auto& each) { return each->card; }))->isMatched;
}

void PairsGrid::onTap(Card& card) {
    if (card.isUp || card.isMatched) return;
    // A mismatched pair is still showing. It is turned down first, which empties pFirst, so that
    // this card becomes the first of a new pair.
    if (pSecond) turnBothDown();
    turnUp(card);
    if (!pFirst) {
        pFirst = &card;
        return;
    }
    pSecond = &card;
    if (pFirst->pair != card.pair) {
        if (pRules.onMismatch) pRules.onMismatch();
        pTurnDown = pGame.after(pRules.mismatchShown, [this] { turnBothDown(); });
        return;
    }
    pFirst->isMatched = card.isMatched = true;
    // Matched cards leave both slots, so a later turnBothDown() cannot reach them.
    pFirst = pSecond = nullptr;
    if (const auto onPair = pRules.onPair) onPair(card.pair);
    if (std::ranges::all_of(pCards, &Card::isMatched) && pRules.onCleared) pRules.onCleared();
}

void PairsGrid::turnUp(Card& card) {
    card.isUp = true;
    if (pRules.onTurn) pRules.onTurn();
    if (pRules.onTurnUp) pRules.onTurnUp(card.card);
    card.card->turn(pGame, true);
}

// A card counts as up until it has turned down, so it cannot be tapped half-way.
void PairsGrid::turnDown(Card& card) {
    card.card->turn(pGame, false, [&card] { card.isUp = false; });
}

void PairsGrid::turnBothDown() {
    // Without this, a timer left from the old pair could turn down the next one too early.
    pTurnDown.cancel();
    if (pRules.onTurn) pRules.onTurn();
    for (Card* card : {std::exchange(pFirst, nullptr), std::exchange(pSecond, nullptr)})
        if (card && !card->isMatched) turnDown(*card);
}

}  // namespace frostfin

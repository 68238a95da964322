/*
 * Deals pairs of picture cards into a grid and pays for each pair found. The card art, the grid's
 * box and the list of pictures are read once in build; every round shuffles the pictures, keeps
 * one for each pair and sets up a new PairsGrid, which reports turns, pairs, mismatches and the
 * cleared grid through callbacks. A tap hint guides the first turns and is then destroyed, so the
 * code tests pInstructions before using it.
 */
#include "core/booksystem/sceneitems/games/memory/memory.h"

#include "core/booksystem/sceneitems/games/common/effects.h"
#include "core/libs/instructions/tap.h"
#include "core/libs/tablehelper.h"
#include "core/libs/wallet/wallet.h"
#include "engine/base/log.h"

namespace frostfin::memory {
namespace {

const ItemRegistration<memory> registration("memory.memory");

constexpr double kCardGap = 20;
constexpr double kPictureMargin = 24;  // between the picture and the card's edge
constexpr double kBelowMiddle = 50;    // where the grid stands without a place of its own

}  // namespace

Ref<Group> memory::build(const ItemSource& source) {
    beforeBuild(source);
    pCardBack = pItemXML.required("cardback");
    pCardFront = pItemXML.required("cardfront");
    pCardSize = {pCardBack.requiredNumber("width"), pCardBack.requiredNumber("height")};

    const XmlNode objects = pItemXML.required("objects");
    // Relies on the game's area having its pinned bounds by now, as they are read without a test.
    const Rect area = *pGameGroup->pinnedBounds;
    const Point centre{objects.number("left").value_or(area.centre().x),
                       objects.number("top").value_or(area.centre().y + kBelowMiddle)};
    pBox = Rect::around(centre, {objects.number("maxwidth").value_or(500), objects.number("maxheight").value_or(500)});

    syllabicdiccionary::load();
    // Only words with an image are fetched, which lets createCard take the image without checking.
    pObjects = syllabicdiccionary::getWords({.hasImage = true});
    pInstructions = make<instructions::tap>(pGameGroup);
    pInstructions->isVisible = false;
    return pDisplayGroup;
}

void memory::nextIteration() {
    beforeNextIteration();
    // The old grid goes before the new deal, because its card maker reads pDealt.
    pGrid.reset();
    pTurnedUp = 0;

    const XmlNode& puzzle = currentPuzzle();
    const int columns = puzzle.requiredInteger("columns"), rows = puzzle.requiredInteger("rows");
    // The division drops a half: 4 by 3 gives 6 pairs, 3 by 3 gives 4.
    const int pairs = columns * rows / 2;
    // Tested before the resize below, which would otherwise fill the list up with words that have
    // no picture.
    if (pairs < 1 || pairs > getLength(pObjects))
        throw XmlError(fmt::format("{} cannot deal {} pairs of {} pictures", pGameModule, pairs, pObjects.size()));
    pDealt = unsortTable(pObjects);
    pDealt.resize(pairs);

    // Pair numbers start at 1 and pDealt at 0, so pair 1 shows pDealt[0].
    pGrid.emplace(*this, pGameGroup, pBox.centre(),
                  PairsGrid::Rules{.columns = columns,
                                   .rows = rows,
                                   .card = pCardSize,
                                   .gap = kCardGap,
                                   .box = pBox.size(),
                                   .onTurn = [this] { playSound("flipcard"); },
                                   .onTurnUp = [this](const Ref<FlipCard>& card) { onTurnUp(card); },
                                   .onPair = [this](int pair) { onPair(pair); },
                                   .onMismatch = [this] { dispatch(Event("gameKO")); },
                                   .onCleared = [this] { goodAnswer(); }},
                  [this](const Ref<Group>& grid, int pair) { return createCard(grid, pDealt[pair - 1]); });
    growIn();

    if (pInstructions) {
        const Ref<FlipCard> first = pGrid->cards().front();
        // The card lies in the grid's coordinates, so its origin goes through content coordinates
        // to the hint's parent. The origin stays put while the card is still tiny.
        pInstructions->setPosition(pGameGroup->contentToLocal(first->localToContent({})));
        pInstructions->toFront();
        pInstructions->isVisible = true;
        pInstructions->startAnimation();
    }
}

Ref<FlipCard> memory::createCard(const Ref<Group>& grid, const syllabicdiccionary::Word& word) {
    const Ref<FlipCard> card = make<FlipCard>(grid);
    newPicture(pCardBack, card->back())->setPosition({});
    newPicture(pCardFront, card->face())->setPosition({});

    const auto& [file, size] = word.image.value();
    const Ref<Image> picture = newImage(card->face(), "books/common/objects/" + file, size);
    // The picture is fitted into a square by its tighter side. On a card of 200 by 260 the room is
    // 152, so a picture of 304 by 200 gets scale 0.5 and measures 152 by 100.
    const double room = std::min(pCardSize.width, pCardSize.height) - 2 * kPictureMargin;
    picture->setScale(std::min(room / size.width, room / size.height));
    return card;
}

// Nothing answers until the cards have grown to their places.
void memory::growIn() {
    // The timer below lasts as long as the tweens, so the input opens when the cards reach full
    // size.
    closeInput();
    for (const Ref<FlipCard>& card : pGrid->cards()) {
        card->setScale(kTinyScale);
        tween(card, {.scale = 1, .time = kGrowIn, .easing = easing::outQuad});
    }
    after(kGrowIn, [this] { openInput(); });
}

// The hint of the first round shows the first card, then its partner, and goes once the child has turned two.
void memory::onTurnUp(const Ref<FlipCard>& card) {
    ++pTurnedUp;
    if (!pInstructions) return;
    // Any second turn ends the hint, whether or not the child followed it to the partner.
    if (pTurnedUp >= 2) return destroyInstructions();
    for (const Ref<FlipCard>& other : pGrid->cards())
        if (other != card && pGrid->pairOf(other) == pGrid->pairOf(card))
            pInstructions->setPosition(pGameGroup->contentToLocal(other->localToContent({})));
}

// Each pair has its reward on a timer of its own, so a quick next tap cannot take it away.
void memory::onPair(int pair) {
    // Gathered now and captured by the timer, so the reward does not depend on what is turned up
    // later. The stars rise from the first card and the coins from the second.
    std::vector<Ref<FlipCard>> cards;
    for (const Ref<FlipCard>& card : pGrid->cards())
        if (pGrid->pairOf(card) == pair) cards.push_back(card);
    after(kRewardDelay, [this, first = cards.front(), second = cards.back()] {
        starBurst(pGameGroup, pGameGroup->contentToLocal(first->localToContent({})));
        playSound("gameok");
        gWallet->addCoins(kCoinsPerPair, second->localToContent({}), {.oneIconPerCoin = true});
    });

    // Relies on the grid having marked this pair as matched already. The last pair sends no
    // gameOK, since onCleared then calls goodAnswer.
    const auto cardsLeft =
        std::ranges::count_if(pGrid->cards(), [this](const auto& card) { return !pGrid->isMatched(card); });
    if (cardsLeft > 0) dispatch(Event("gameOK"));
}

}  // namespace frostfin::memory

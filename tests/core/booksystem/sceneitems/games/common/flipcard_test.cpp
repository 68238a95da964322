/*
 * Plays a grid of six cards, three pairs, and counts what the grid reports. The fixture sorts the
 * dealt cards by pair, so a test can choose a matching or a differing card without knowing where
 * it lies. The tests tap cards through open and closed input, and the callbacks record turns,
 * pairs, mismatches and the end of the game.
 */
#include "core/booksystem/sceneitems/games/common/flipcard.h"

#include "core/booksystem/sceneitems/games/common/piecestest.h"

namespace frostfin {
namespace {

class PairsGridTest : public SharedPiece {
protected:
    PairsGridTest() {
        grid.emplace(*game, board, Point{640, 400},
                     PairsGrid::Rules{.columns = 3,
                                      .rows = 2,
                                      .card = {150, 200},
                                      .box = {400, 400},
                                      .onTurn = [this] { ++turns; },
                                      .onTurnUp = [this](const Ref<FlipCard>& card) { turnedUp.push_back(card); },
                                      .onPair = [this](int pair) { found.push_back(pair); },
                                      .onMismatch = [this] { ++mismatches; },
                                      .onCleared = [this] { cleared = true; }},
                     [](const Ref<Group>& parent, int) {
                         // Back and face look alike here, as the tests ask a card which side it
                         // shows and never look at the picture.
                         const Ref<FlipCard> card = make<FlipCard>(parent);
                         newRect(card->back(), Rect::around({}, {150, 200}));
                         newRect(card->face(), Rect::around({}, {150, 200}));
                         return card;
                     });
        for (const Ref<FlipCard>& card : grid->cards()) places[grid->pairOf(card)].push_back(card);
    }

    void tapCard(const Ref<FlipCard>& card) {
        tap(card->contentBounds().centre());
        // Lets the card finish turning before the next tap or check.
        run(250ms);
    }
    int faceUp() const { return static_cast<int>(std::ranges::count_if(grid->cards(), &FlipCard::showsFace)); }

    std::optional<PairsGrid> grid;
    std::map<int, std::vector<Ref<FlipCard>>> places;  // of each pair
    std::vector<int> found;
    std::vector<Ref<FlipCard>> turnedUp;  // by the child
    int turns = 0, mismatches = 0;
    bool cleared = false;
};

TEST_F(PairsGridTest, TheGridIsDealtFaceDownInPairsAndFitsItsBox) {
    ASSERT_EQ(places.size(), 3u);
    for (const auto& [pair, cards] : places) EXPECT_EQ(cards.size(), 2u);
    EXPECT_EQ(faceUp(), 0);
    const Rect bounds = grid->group()->contentBounds();
    // Three cards of 150 are 450 wide even without gaps, so the grid has to shrink to fit the box
    // of 400. The extra half allows for rounding.
    EXPECT_LE(bounds.width(), 400.5);
    EXPECT_NEAR(bounds.centre().x, 640, 1);
    EXPECT_NEAR(bounds.centre().y, 400, 1);
}

TEST_F(PairsGridTest, TwoCardsThatDifferTurnDownAgainAndAPairStaysUp) {
    tapCard(places[1][0]);
    tapCard(places[2][0]);
    EXPECT_EQ(faceUp(), 2);
    EXPECT_EQ(mismatches, 1);
    tapCard(places[2][0]);  // up already: nothing
    // Two cards that differ go down by themselves after a while, with no further tap.
    run(1200ms);
    EXPECT_EQ(faceUp(), 0);

    // A third card turns the two down at once.
    tapCard(places[1][0]);
    tapCard(places[3][0]);
    tapCard(places[2][1]);
    EXPECT_EQ(faceUp(), 1);
    // The first card of pair 2 was the third one tapped and is still up, so this tap completes the
    // pair.
    tapCard(places[2][0]);
    EXPECT_THAT(found, testing::ElementsAre(2));

    game->closeInput();
    tapCard(places[1][0]);
    EXPECT_EQ(faceUp(), 2);
    game->openInput();
    for (const int pair : {1, 3})
        for (const Ref<FlipCard>& card : places[pair]) tapCard(card);
    EXPECT_THAT(found, testing::ElementsAre(2, 1, 3));
    EXPECT_TRUE(cleared);
    EXPECT_EQ(faceUp(), 6);
    // Ten taps turned a card up, and the two mismatched pairs went down again, each as a single
    // turn for both cards: 10 + 2. Cards going down are not in turnedUp, which stays at ten.
    EXPECT_EQ(turns, 12);
    EXPECT_EQ(turnedUp.size(), 10u);
    EXPECT_EQ(turnedUp.front(), places[1][0]);
}

}  // namespace
}  // namespace frostfin

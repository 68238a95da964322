/*
 * Plays two search games by simulated taps and checks what the child would notice: events, coins
 * and what is drawn. A shared fixture opens the game, notes the coins and records the events in
 * the order they fire, so a test can compare the whole list and catch an extra event as well as a
 * lacking one.
 */
#include <set>

#include "core/booksystem/sceneitems/games/perception/findit.h"
#include "core/booksystem/sceneitems/games/perception/findthedifferences.h"
#include "core/gametest.h"
#include "core/globals.h"
#include "core/usersmanagement/usersmanager.h"

namespace frostfin {
namespace {

using testing::Each;
using testing::ElementsAre;

template <class Game>
class SearchTest : public GameTest {
protected:
    // The comma opens the scene before the game is looked up in it; both must happen here, because
    // a reference member can only be bound in the initialiser list.
    explicit SearchTest(const std::string& name) : game((open(name), child.game<Game>())) {
        for (const char* eventName : {"gameOK", "gameKO", "gameIterationOK"})
            game.pDisplayGroup->addEventListener(eventName,
                                                 [this, eventName](const Event&) { events.push_back(eventName); });
    }
    int earned() const { return gUsersManager->getCurrentUserCoins() - coinsAtStart; }

    Game& game;
    // Members are initialised in the order of declaration, so this is read after the game has
    // opened and earned() counts only what comes later.
    const int coinsAtStart = gUsersManager->getCurrentUserCoins();
    std::vector<std::string> events;
};

struct FindIt : SearchTest<perception::findit> {
    FindIt() : SearchTest("asia/findit") {}
};

TEST_F(FindIt, ObjectsAreFoundInAnyOrderAndPayOnce) {
    child.tap(game.pTouchableObjects[0].area);
    child.run(1400ms);
    EXPECT_LT(game.pObjects.front().image->contentBounds().width(), 1);
    EXPECT_NEAR(game.pObjects.back().image->contentBounds().width(), 130, 0.01);

    // Areas 0 and 1 are each tapped twice in this test, yet only three finds count: two gameOK,
    // then gameIterationOK for the last. The coins agree, 45 being 3 times 15.
    for (const int id : {0, 2, 1, 1}) child.tap(game.pTouchableObjects[id].area);
    child.tap(game.pStatementBg);
    EXPECT_THAT(events, ElementsAre("gameOK", "gameOK", "gameIterationOK", "gameKO"));
    EXPECT_EQ(earned(), 45);
}

TEST_F(FindIt, TheHandPointsAtTheObjectThatTheBoxShows) {
    const auto& shown = game.pGameGroup->children();
    const auto hand =
        std::ranges::find_if(shown, [](const auto& each) { return bool(each.template as<instructions::Hint>()); });
    // This must stay an ASSERT, since the next line dereferences the iterator.
    ASSERT_NE(hand, shown.end());
    EXPECT_EQ((*hand)->position(), game.pTouchableObjects.back().area->position());
}

// Each hit area takes the place of the next object's: a player that tapped the areas would still win.
TEST_F(FindIt, ThePlayerLooksInThePictureAndFailsWhenTheAreasLieElsewhere) {
    std::vector<Point> places;
    // The places are copied out first, because moving the areas one by one would overwrite a
    // position before it was read.
    for (const auto& place : game.pTouchableObjects) places.push_back(place.area->position());
    std::ranges::rotate(places, places.begin() + 1);
    for (std::size_t id = 0; id < places.size(); ++id) game.pTouchableObjects[id].area->setPosition(places[id]);
    EXPECT_THROW(Autoplayer::of(game.pGameModule)(child), Failure);
}

TEST_F(FindIt, APictureAsksForOtherObjectsWhenItComesAgainAndLeavesNothingBehind) {
    const std::size_t shown = game.pGameGroup->children().size();
    std::map<std::string, std::set<std::string>> asked;
    for (int play = 0; play < 20; ++play) {
        game.startGame();
        for (const auto& icon : game.pObjects) asked[game.pBackgroundImage->file()].insert(icon.image->file());
    }
    // One play asks for three objects, so more than three different files under one background
    // prove that a later play chose others.
    EXPECT_THAT(asked, testing::Contains(testing::Pair(testing::_, testing::SizeIs(testing::Gt(3)))));
    EXPECT_EQ(game.pGameGroup->children().size(), shown);
}

struct FindTheDifferences : SearchTest<perception::findthedifferences> {
    FindTheDifferences() : SearchTest("southam/findthedifferences") {}

    // Flattens the markers difference by difference, two to each, so difference k stands at places
    // 2k and 2k + 1; difference 1 is the third and fourth number.
    std::vector<double> alphas() const {
        std::vector<double> all;
        for (const auto& difference : game.pDifferences)
            for (const auto& marker : difference.markers) all.push_back(marker->alpha);
        return all;
    }
};

TEST_F(FindTheDifferences, EitherHalfMarksBothAndPaysOnce) {
    const auto [left, right] = game.pDifferences[1].markers;
    child.tap(right);
    child.run(800ms);
    child.tap(left);
    EXPECT_THAT(alphas(), ElementsAre(0, 0, 1, 1, 0, 0, 0, 0));
    EXPECT_THAT(events, ElementsAre("gameOK"));
    EXPECT_EQ(earned(), 15);
}

TEST_F(FindTheDifferences, TheHintFlashesWhatIsLeftAndFindsNothing) {
    child.tap(game.pDifferences[0].markers[0]);
    child.tap(game.pHintButton.group);
    child.run(600ms);
    // The found pair stays lit while the hint lights the other three, so all eight markers show.
    EXPECT_THAT(alphas(), Each(1));
    EXPECT_TRUE(game.pHintButton.pSelected->isVisible);

    child.tap(game.pDifferences[1].markers[0]);
    child.tap(game.pHintButton.group);
    child.run(800ms);
    // The tap on difference 1 during the flash did not count, as its pair is dark again. Only the
    // tap below, after the hint has ended, brings the second gameOK.
    EXPECT_THAT(alphas(), ElementsAre(1, 1, 0, 0, 0, 0, 0, 0));
    EXPECT_FALSE(game.pHintButton.pSelected->isVisible);

    child.tap(game.pDifferences[1].markers[0]);
    EXPECT_THAT(events, ElementsAre("gameOK", "gameOK"));
}

}  // namespace
}  // namespace frostfin

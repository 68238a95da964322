/*
 * Plays four arithmetic games through taps, checking how wrong and right answers change the page,
 * the iteration and the coins. The answer to tap is worked out by parsing the shown texts with
 * Sum, or read from the game's own marks. Tests that need a certain kind of sum change the first
 * puzzle's attributes and call startGame again, because a round already dealt does not change with
 * them.
 */
#include "core/booksystem/sceneitems/games/maths/choosedoor.h"
#include "core/booksystem/sceneitems/games/maths/chooseoperationjigsaw.h"
#include "core/booksystem/sceneitems/games/maths/plumberaddition.h"
#include "core/booksystem/sceneitems/games/maths/tapflyingoperation.h"
#include "core/gametest.h"
#include "core/usersmanagement/usersmanager.h"
#include "players/maths/sums.h"

namespace frostfin::maths {
namespace {

class ChooseTheResult : public GameTest {
protected:
    template <class Game>
    Game& openGame(const std::string& name) {
        open(name);
        return child.game<Game>();
    }

    static void setFirstPuzzle(gameabstract& game, const std::map<std::string, std::string>& attributes) {
        // The games read these values from their own XML, so the node taken here must still refer
        // to it and not to a detached copy.
        XmlNode puzzle = game.pItemXML.children("puzzles", "puzzle").front();
        for (const auto& [name, value] : attributes) puzzle.setProperty(name, value);
    }

    static Ref<Image> tapOf(const plumberaddition& game, bool right) {
        // Compares values, not texts, so 2 + 3 matches 5. The position of the button found is then
        // used to look up its tap.
        const auto number = std::ranges::find_if(game.pButtons, [&](const auto& each) {
            return (Sum(each->text()).value() == Sum(game.pStatement->text()).value()) == right;
        });
        return game.pTaps.at(number - game.pButtons.begin());
    }

    /// Destroys the game with its page still up, and expects it to do nothing more.
    void expectSilenceAfterDestroy(gameabstract& game) {
        // Taken before destroy, so a payment made by a step still under way would show in the
        // comparison.
        const int coins = gUsersManager->getCurrentUserCoins();
        game.destroy();
        // Set by hand as a marker: a leftover step that began a new round would clear it or move
        // pIteration on from 1.
        game.pGameFinished = true;
        child.run(8s);
        EXPECT_TRUE(game.pGameFinished);
        EXPECT_EQ(game.pIteration, 1);
        EXPECT_EQ(gUsersManager->getCurrentUserCoins(), coins);
    }
};

TEST_F(ChooseTheResult, AWrongDoorOpensAndShutsOnTheSameSum) {
    auto& game = openGame<choosedoor>("africa/choosedoor");
    const std::string sum = game.pStatement->text();
    // Picks the first door that is not the solution. The copy still shares the leaf and number
    // objects with the game, so the checks below see them change.
    const auto door = *std::ranges::find(game.pButtons, false, &choosedoor::Door::pIsSolution);
    child.tap(door.leaf);
    child.run(700ms);
    // The shifted corner is what makes the door look open; a shut door has no offset there.
    EXPECT_EQ(door.leaf->corners[0], (Point{95, -30}));
    EXPECT_FALSE(door.number->pDisplayGroup->isShown());
    child.waitForTurn();
    EXPECT_EQ(door.leaf->corners[0], Point{});
    EXPECT_TRUE(door.number->pDisplayGroup->isShown());
    // A wrong answer must not deal a new sum.
    EXPECT_EQ(game.pStatement->text(), sum);
}

TEST_F(ChooseTheResult, NoStepOfADoorOrOfThePlumberOutlivesItsGame) {
    auto& doors = openGame<choosedoor>("africa/choosedoor");
    child.tap(doors.pButtons.front().leaf);
    expectSilenceAfterDestroy(doors);

    auto& plumber = openGame<plumberaddition>("northam/plumberaddition");
    child.tap(tapOf(plumber, true));
    // Stops partway through the answer, so destroy has steps in progress to end.
    child.run(1s);
    expectSilenceAfterDestroy(plumber);
}

TEST_F(ChooseTheResult, ThePlumbersHintStaysUntilTheFirstShowerWhichPays) {
    auto& game = openGame<plumberaddition>("northam/plumberaddition");
    const Point rest = game.pPlumbing->position();
    // Read before the mistake, so the 15 coins below are the total for the wrong and the right
    // answer together.
    const int coins = gUsersManager->getCurrentUserCoins();
    child.makeMistake([&] { child.tap(tapOf(game, false)); });
    child.waitForTurn();
    EXPECT_TRUE(game.pInstructions->isShown());
    // After the mistake the hint stands on the tap with the right answer.
    EXPECT_EQ(game.pInstructions->position(), tapOf(game, true)->position());

    child.tap(tapOf(game, true));
    child.waitForTurn();
    EXPECT_FALSE(game.pInstructions);
    EXPECT_EQ(gUsersManager->getCurrentUserCoins(), coins + 15);
    // The plumbing moves during the answer and must be back in place for the next round.
    EXPECT_EQ(game.pPlumbing->position(), rest);
}

// Up to 2 there are only 1 + 1 and 2 - 1, and they look the same.
TEST_F(ChooseTheResult, EveryJigsawRowThatLooksLikeTheSolutionIsRight) {
    auto& game = openGame<chooseoperationjigsaw>("southam/chooseoperationjigsaw");
    setFirstPuzzle(game, {{"operations", "addition,substraction"}, {"max", "2"}, {"numoptions", "2"}});
    // Each row is tapped in two separate deals. Whichever of them holds the chosen solution, both
    // have to win.
    for (const int row : {0, 1, 0, 1}) {
        game.startGame();
        // With two options and two operations, one row must be the addition and the other the
        // subtraction, or the test would prove nothing.
        ASSERT_NE(game.pButtons[0].pOperation.kind, game.pButtons[1].pOperation.kind);
        child.tap(game.pButtons[row].group);
        child.run(3s);
        // startGame begins again at iteration 1, so 2 means that this one tap was accepted.
        EXPECT_EQ(game.pIteration, 2);
    }
}

TEST_F(ChooseTheResult, AFlyingNumberAnswersAnExpressionWhoseValueIsSpoken) {
    auto& game = openGame<tapflyingoperation>("asia/tapflyingoperation");
    setFirstPuzzle(game, {{"operations", "addition"}, {"resulttype", "operation"}, {"max", "5"}});
    // A voice named after the expression would be a missing file, which fails the step.
    for (int attempt = 0; attempt < 20 && Sum(game.pOperation->text()).b == 0; ++attempt) {
        game.startGame();
        child.run(1300ms);
        child.tap(game.pPlayButton);
        child.waitForTurn();
    }
    const Sum shown(game.pOperation->text());
    // The attempts above may run out, so this makes sure that a real expression with a second term
    // is on show.
    ASSERT_GT(shown.b, 0);

    const auto isPlainResult = [&](const auto& object) {
        // For 2 + 3 only an object reading 5 will do, not one reading 1 + 4, although both have
        // the same value.
        return object->number->text() == std::to_string(shown.value());
    };
    child.waitFor([&] { return std::ranges::any_of(game.pFlyingObjects, isPlainResult); }, "the plain number", 120s);
    const auto object = *std::ranges::find_if(game.pFlyingObjects, isPlainResult);
    // Stops the flight first; otherwise the object would move on from the place where it is about
    // to be tapped.
    cancelTweens(object);
    object->setPosition({666, 480});
    child.tap(object);
    child.run(3s);
    EXPECT_EQ(game.pIteration, 2);
}

}  // namespace
}  // namespace frostfin::maths

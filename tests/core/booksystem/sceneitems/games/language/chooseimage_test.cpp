/*
 * Checks a game of choosing the right animal picture: the language of its words and voice, that a
 * deal never repeats an animal, and how late a wrong tap is judged. The fixture starts the game
 * and then records the events for a right and a wrong answer in one list, so a test can compare
 * exactly what was sent and in which order.
 */
#include "core/booksystem/sceneitems/games/language/chooseimage.h"

#include "core/booksystem/itembuilder.h"
#include "core/gametest.h"
#include "core/libs/xmlparser.h"

namespace frostfin::language {
namespace {

using namespace testing;

constexpr char kGame[] = "europe/chooseimage";

class ChooseImageTest : public GameTest {
protected:
    chooseimage& game() { return child.game<chooseimage>(); }
    void begin() {
        open(kGame);
        pressPlay();
        // The listeners are added once the turn has begun, and they stay on the display group when
        // a test starts the game again.
        for (const char* name : {"gameIterationOK", "gameKO"})
            game().pDisplayGroup->addEventListener(name, [this](const Event& event) { events.push_back(event.name); });
    }
    // This is separate from begin because startGame brings the play button back and it has to be
    // pressed a second time.
    void pressPlay() {
        child.run(1500ms);
        child.tap(game().pPlayButton);
        child.waitForTurn();
    }
    // The right choice stands first in the list, so the last one is wrong as long as there are at
    // least two.
    const chooseimage::Choice& wrongOne() { return game().pObjects.back(); }

    std::vector<std::string> events;
};

TEST(ChooseImageLanguages, WordsAreInTheOtherLanguageAndTheVoiceAgrees) {
    const auto item = xmlparser::ParseXmlText("<item><languages primary='en' secondary='es'/></item>").required("item");
    const auto bare = xmlparser::ParseXmlText("<item/>").required("item");
    // An English reader gets Spanish words and all the others get English ones. The voice chosen
    // from the item must agree with that, and an item without languages names no voice.
    for (const auto& [user, written] :
         std::vector<std::pair<std::string, std::string>>{{"en", "es"}, {"es", "en"}, {"de", "en"}, {"ru", "en"}}) {
        EXPECT_EQ(wordLanguageFor(user), written) << user;
        EXPECT_EQ(voiceLanguageFor(item, user), written) << user;
        EXPECT_EQ(voiceLanguageFor(bare, user), std::nullopt);
    }
}

TEST_F(ChooseImageTest, NoAnimalStandsTwiceInADeal) {
    begin();
    std::vector<Word> words;
    for (std::size_t animal = 0; animal < 4; ++animal)  // four animals, three times each
        words.insert(words.end(), 3, game().pDiccionary.items().at(animal));
    for (int seed = 0; seed < 200; ++seed) {
        Random random(seed);
        WordPool pool(words, random);
        // The pool has twelve words but four animals, so a deal of 6 must stop at four. One pool
        // serves all the counts in turn, so later deals start wherever the earlier ones left it.
        for (const std::size_t count : {2, 3, 4, 6}) {
            std::set<std::string> animals;
            for (const Word& word : dealAnimals(pool, count)) animals.insert(word.spine->name);
            ASSERT_EQ(animals.size(), std::min<std::size_t>(count, 4)) << seed;
        }
    }
    for (int round = 0; round < 20; ++round) {
        std::set<std::string> shown;
        for (const auto& choice : game().pObjects) shown.insert(choice.animal.id);
        ASSERT_EQ(shown.size(), game().pObjects.size());
        game().nextIteration();
    }
}

TEST_F(ChooseImageTest, WithoutIterationsItPlaysTheBasesFive) {
    // The game is opened first because the new item borrows its resource path. The item gives no
    // number of iterations, so the default of 5 applies.
    begin();
    const auto item = xmlparser::ParseXmlText(R"(<item>
        <textstyle left='600' top='280'/><audiobutton left='900' top='280' width='100' height='100'>chooseimage/audiobutton.png</audiobutton>
        <itempositions><position x='400' y='790'/><position x='900' y='790'/></itempositions></item>)");
    EXPECT_EQ(newItem<chooseimage>(newGroup(), item.required("item"), game().pResourcePath)->pIterations, 5);
}

TEST_F(ChooseImageTest, AWrongAnimalIsJudgedLateAndNeverAfterTheGameStartsAgain) {
    begin();
    child.tap(wrongOne().face);
    // The verdict on a wrong animal falls between 1000 and 2000 ms after the tap.
    child.run(1000ms);
    EXPECT_THAT(events, IsEmpty());
    child.run(1000ms);
    EXPECT_THAT(events, ElementsAre("gameKO"));
    child.waitForTurn();

    events.clear();
    child.tap(wrongOne().face);
    child.run(500ms);
    // The restart comes 500 ms after the wrong tap, while its verdict is still pending. The run of
    // 2 s then passes the moment it was due, and neither an event nor a finished game may result.
    game().startGame();
    pressPlay();
    child.run(2s);
    EXPECT_THAT(events, IsEmpty());
    EXPECT_FALSE(game().pGameFinished);
    // A right answer is reported within 100 ms, without the delay of a wrong one.
    child.tap(game().pObjects.front().face);
    child.run(100ms);
    EXPECT_THAT(events, ElementsAre("gameIterationOK"));
}

}  // namespace
}  // namespace frostfin::language

/*
 * Checks a game in which the first letter of a word is dragged into its place: which letters are
 * offered, what a wrong, a stray and a right drop do, and whether each word fits the page. The
 * drag tests compare positions and the finished flag just before and just after the game's own
 * pauses. The last suite deals a round for every word in six languages.
 */
#include "core/booksystem/sceneitems/games/language/placefirstletter.h"
#include "core/booksystem/soundmanager.h"
#include "core/gametest.h"
#include "players/language/reading.h"

namespace frostfin::language {
namespace {

using namespace testing;

TEST(FirstLetterOptionsTest, TheFirstLetterComesFirstAndNoLetterTwice) {
    // Here places is the number of letters asked for and offered the number that must come back,
    // which is smaller when there are too few different letters.
    struct Case {
        std::string first;
        std::vector<std::string> letters;
        std::size_t places, offered;
    };
    const std::vector<Case> cases{
        {"C", {"A", "B", "C", "D", "E"}, 4, 4},
        {"Ж", {"А", "Б", "В"}, 4, 4},       // not in the list, yet offered
        {"A", {"A", "B", "A", "B"}, 4, 2},  // listed twice, offered once: there are only two letters
        {"A", {"A"}, 3, 1},
    };
    for (const auto& [first, letters, places, offered] : cases)
        for (int seed = 0; seed < 50; ++seed) {
            // A new generator for each seed makes a failure repeatable and tries many shuffles of
            // the same case.
            Random random(seed);
            const auto options = firstLetterOptions(first, letters, places, random);
            ASSERT_THAT(options, SizeIs(offered));
            EXPECT_EQ(options.front(), first);
            EXPECT_EQ(std::set(options.begin(), options.end()).size(), options.size());
            for (const auto& option : options) EXPECT_TRUE(option == first || hasItem(letters, option));
        }
}

class FirstLetterTest : public GameTest {
protected:
    using GameTest::GameTest;

    placefirstletter& game() { return child.game<placefirstletter>(); }
    void begin() {
        // No play button is pressed here, so waiting for the turn is enough.
        open("africa/placefirstletter");
        child.waitForTurn();
    }
    Point spot() { return Child::centreOf(game().pFirstLetter->pDisplayGroup); }
    // Compares the letter written on each piece with the solution and returns the first that
    // matches the wish. It throws if there is none, for example when a wrong piece is wanted and
    // only the right letter is offered.
    Ref<DisplayObject> piece(bool right) {
        for (const auto* piece : game().board().pieces())
            if ((read(piece->object) == game().pSolution) == right) return piece->object;
        throw std::runtime_error("no such piece");
    }
};

TEST_F(FirstLetterTest, AWrongLetterOnTheWordIsWrongForASecondAndOneLetGoElsewhereOnlyGoesHome) {
    begin();
    const Ref<DisplayObject> wrong = piece(false);
    const Point home = wrong->position();
    // Moving the piece 60 up from its home keeps it away from the word, so it only travels back,
    // which takes kHome.
    child.drag(Child::centreOf(wrong), Child::centreOf(wrong) + Point{0, -60});
    child.run(placefirstletter::kHome + 100ms);
    EXPECT_FALSE(game().pGameFinished) << "far from the word, it is not judged";
    EXPECT_NEAR(distance(wrong->position(), home), 0, 0.01);

    child.makeMistake([&] { child.drag(Child::centreOf(wrong), spot()); });
    // The finished flag also marks the pause after a wrong letter. It must still be set 100 ms
    // before the pause ends and be cleared 100 ms after, with the piece back home by then.
    child.run(placefirstletter::kWrongPause - 100ms);
    EXPECT_TRUE(game().pGameFinished);
    child.run(200ms);
    EXPECT_FALSE(game().pGameFinished);
    EXPECT_NEAR(distance(wrong->position(), home), 0, 0.01);
}

TEST_F(FirstLetterTest, TheFirstLetterWinsAndTheOthersThenStayPut) {
    begin();
    const Ref<DisplayObject> right = piece(true), wrong = piece(false);
    child.drag(Child::centreOf(right), spot());
    child.run(200ms);
    EXPECT_TRUE(game().pGameFinished);
    // The position can be compared exactly, because after the win the drag must not move the piece
    // at all.
    const Point before = wrong->position();
    child.drag(Child::centreOf(wrong), spot());
    child.run(200ms);
    EXPECT_EQ(wrong->position(), before);
    // The next round is dealt after both pauses. The time already spent on the drags above gives
    // the margin.
    child.run(placefirstletter::kBeforeGoodAnswer + gameabstract::kAnswerPause);
    EXPECT_EQ(game().pIteration, 2);
}

class FirstLetterLanguageTest : public WithParamInterface<const char*>, public FirstLetterTest {
protected:
    FirstLetterLanguageTest() : FirstLetterTest({.language = GetParam()}) {}
};

TEST_P(FirstLetterLanguageTest, EveryWordIsSpokenOffersItsFirstLetterAndFitsTheBoardUnhiddenByAPiece) {
    begin();
    EXPECT_GE(game().pDiccionary.items().size(), 40u);
    const XmlNode statement = game().pItemXML.required("statement");
    // This is the right edge of the statement's box in the game group's coordinates, so the word's
    // bounds, which are in content coordinates, are converted before they are compared with it.
    const double end = statement.requiredNumber("left") + statement.requiredNumber("width");
    for (const Word& word : game().pDiccionary.items()) {
        EXPECT_TRUE(files().exists(speechPath("books/common/speech/", word.audio.at(0)))) << word.word;
        game().nextIteration();
        // Two pieces with the right letter would make one of them needless, and none would make
        // the round impossible.
        EXPECT_EQ(std::ranges::count(game().board().pieces(), game().pSolution, &DropTargets::Piece::pId), 1)
            << word.word;
        const Rect written = game().pText->contentBounds(), picture = game().pObjectImage->contentBounds();
        EXPECT_LT(picture.right, written.left) << word.word;
        const Point right = game().pGameGroup->contentToLocal({written.right, written.top});
        EXPECT_LE(right.x, end + 1) << word.word;
        // A piece at rest on the first letter leaves the rest of the word in sight.
        const double slot = Child::centreOf(game().pFirstLetter->pDisplayGroup).x;
        // A piece centred on the slot covers half its width to the right. With the slot at 300 and
        // a piece 80 wide it reaches 340, so the rest of the word may start no further left than
        // 339.5.
        const double rest = game().pRest->pDisplayGroup->contentBounds().left;
        for (const auto* piece : game().board().pieces())
            EXPECT_LE(slot + piece->object->contentBounds().width() / 2, rest + 0.5) << word.word;
    }
}

INSTANTIATE_TEST_SUITE_P(All, FirstLetterLanguageTest, Values("en", "es", "pt", "it", "de", "ru"));

}  // namespace
}  // namespace frostfin::language

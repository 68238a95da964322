/*
 * Tests how the letters of a two-letter syllable are dealt, then plays the game by dragging pieces
 * onto places. Each letter has a board of its own with its pieces and target, and index 0 or 1
 * picks both the board and the letter of pResult. A round is won only when both boards have their
 * letter.
 */
#include "core/booksystem/sceneitems/games/language/addtocreatesyllable.h"
#include "core/gametest.h"
#include "engine/data/utf8.h"
#include "players/language/reading.h"

namespace frostfin::language {
namespace {

using namespace testing;

TEST(SyllableDealTest, EitherGroupGivesTheFirstLetterAboutHalfTheTimeAndNoGroupOffersALetterTwice) {
    const std::vector<std::string> consonants{"M", "P", "M", "S", "L", "T"}, vowels{"A", "O", "A"};
    int swaps = 0;
    for (int seed = 0; seed < 400; ++seed) {
        Random random(seed);
        const SyllableDeal deal = dealSyllable(consonants, vowels, 4, random);
        swaps += deal.swapped;
        // A swapped deal takes its first letters from the vowels, so the expected groups are
        // swapped to match.
        const auto& [firstGroup, secondGroup] =
            deal.swapped ? std::pair(vowels, consonants) : std::pair(consonants, vowels);
        // The consonants hold five different letters and are cut to the limit of 4; the vowels
        // hold only two, because A is listed twice.
        EXPECT_THAT(deal.first, SizeIs(firstGroup == vowels ? 2 : 4));
        EXPECT_THAT(deal.second, SizeIs(secondGroup == vowels ? 2 : 4));
        for (const auto& [offered, group] : {std::pair(deal.first, firstGroup), std::pair(deal.second, secondGroup)}) {
            EXPECT_EQ(std::set(offered.begin(), offered.end()).size(), offered.size());
            EXPECT_THAT(offered, Each(AnyOfArray(group)));
        }
    }
    // Over 400 seeds an even choice gives about 200 swaps; the bounds leave room for chance.
    EXPECT_THAT(swaps, AllOf(Gt(160), Lt(230)));
    Random random(1);
    EXPECT_THROW(dealSyllable({"M"}, {}, 4, random), XmlError);
}

class SyllableTest : public GameTest {
protected:
    addtocreatesyllable& game() { return child.game<addtocreatesyllable>(); }
    void begin() {
        open("asia/addtocreatesyllable");
        child.waitForTurn();
    }
    Point place(int letter) { return game().pBoards[letter]->targets().front()->object->localToContent({}); }
    DropTargets::Piece& piece(int letter, bool right) {
        const std::string wanted = utf8::characters(game().pResult)[letter];
        // Takes the first piece that matches, or with right false the first that does not, and
        // throws if the board has none.
        for (auto* piece : game().pBoards[letter]->pieces())
            if ((piece->pId == wanted) == right) return *piece;
        throw std::runtime_error("no such piece");
    }
    void put(DropTargets::Piece& piece, Point to) {
        child.drag(Child::centreOf(piece.object), to);
        // Waits out the flight home, so a rejected piece is at rest before its position is read.
        child.run(addtocreatesyllable::kHome + 100ms);
    }
};

TEST_F(SyllableTest, APieceIsJudgedOnlyOnItsOwnPlaceAndTheTwoLettersWin) {
    begin();
    // This reference is used again after the mistake, so a wrong answer must leave the same pieces
    // on the board.
    DropTargets::Piece& first = piece(0, true);
    put(first, place(1));
    EXPECT_FALSE(first.isPlaced);
    EXPECT_FALSE(game().pGameFinished) << "on the other group's place it only goes home";
    EXPECT_NEAR(distance(first.object->position(), first.drag->home), 0, 0.01);

    child.makeMistake([&] { child.drag(Child::centreOf(piece(1, false).object), place(1)); });
    child.run(addtocreatesyllable::kWrongPause + 100ms);
    EXPECT_FALSE(game().pGameFinished) << "a wrong letter closes input for a moment only";
    // The wrong piece needs this time to travel home after the pause.
    child.run(addtocreatesyllable::kHome);

    put(first, place(0));
    EXPECT_TRUE(first.isPlaced);
    EXPECT_FALSE(game().pGameFinished) << "one letter is not the syllable";
    put(piece(1, true), place(1));
    EXPECT_TRUE(game().pGameFinished);
    // Winning must leave the placed mark on a piece of each board.
    for (int letter : {0, 1})
        EXPECT_THAT(game().pBoards[letter]->pieces(), Contains(Field(&DropTargets::Piece::isPlaced, true)));
    child.waitForTurn();
    EXPECT_EQ(game().pIteration, 2);
}

}  // namespace
}  // namespace frostfin::language

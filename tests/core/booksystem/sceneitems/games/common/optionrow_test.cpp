/*
 * Checks a row of three options through real touches: which taps are judged, when the verdict
 * comes and how the options look afterwards. Each test makes a row with its own rules, deals
 * options into it and taps them by position, while the callbacks write each verdict into one list.
 * makeRow has to come before deal, which uses the row it creates.
 */
#include "core/booksystem/sceneitems/games/common/optionrow.h"

#include "core/booksystem/sceneitems/games/common/piecestest.h"

namespace frostfin {
namespace {

class OptionRowTest : public SharedPiece {
protected:
    void makeRow(OptionRow::Rules rules) {
        rules.onRight = [this](std::size_t option) { verdicts.push_back("right " + std::to_string(option)); };
        rules.onWrong = [this](std::size_t option) { verdicts.push_back("wrong " + std::to_string(option)); };
        row.emplace(*game, std::move(rules));
    }
    void deal(int right) {
        std::vector<OptionRow::Option> options;
        for (int k = 0; k < 3; ++k) options.push_back({squareAt({}), k == right});
        // Spread 200 apart about x 640, the three stand at 440, 640 and 840, which is where the
        // tests tap.
        OptionRow::spread(options, {640, 400}, 200);
        row->deal(options);
    }

    std::optional<OptionRow> row;
    std::vector<std::string> verdicts;
};

TEST_F(OptionRowTest, TheRightOptionIsPraisedAndAWrongOneShakesAndStaysWhereItWas) {
    makeRow({.wrongOnesStayDim = true});
    deal(2);
    EXPECT_EQ(row->options()[0].face->position(), (Point{440, 400}));
    // The second tap at 440 and the second at 840 add no verdict, so five taps give three.
    for (const double x : {440, 440, 640, 840, 840}) tap({x, 400}), run(100ms);
    EXPECT_THAT(verdicts, testing::ElementsAre("wrong 0", "wrong 1", "right 2"));
    run(1s);
    EXPECT_EQ(row->options()[1].face->position(), (Point{640, 400}));
    EXPECT_LT(row->options()[0].face->alpha, 1);
    EXPECT_DOUBLE_EQ(row->options()[2].face->xScale, 1);
}

// An option whose verdict comes late is judged against its own deal, and a pick waits for its verdict.
TEST_F(OptionRowTest, APickIsDroppedWhenItsDealIsOver) {
    makeRow({.verdictAfter = 500ms});
    deal(0);
    tap({440, 400});
    tap({640, 400});
    run(600ms);
    EXPECT_THAT(verdicts, testing::ElementsAre("right 0"));

    tap({640, 400});
    run(200ms);
    // The deal changes 200 ms into the 500 ms wait, and the 600 ms run after it outlasts the 300
    // that were left.
    deal(1);
    run(600ms);
    EXPECT_THAT(verdicts, testing::ElementsAre("right 0"));

    game->closeInput();
    tap({640, 400});
    run(600ms);
    EXPECT_EQ(verdicts.size(), 1u);
}

// A row that leaves the showing to the game judges as ever, and its options neither swell nor shake.
TEST_F(OptionRowTest, ARowThatShowsNoVerdictLeavesItsOptionsAsTheyAre) {
    makeRow({.showsVerdict = false});
    deal(1);
    tap({440, 400});
    // Looks while a shake would still be under way, since a shaken option ends up where it began.
    run(50ms);
    EXPECT_EQ(row->options()[0].face->position(), (Point{440, 400}));
    tap({640, 400});
    run(100ms);
    EXPECT_DOUBLE_EQ(row->options()[1].face->xScale, 1);
    EXPECT_THAT(verdicts, testing::ElementsAre("wrong 0", "right 1"));
}

}  // namespace
}  // namespace frostfin

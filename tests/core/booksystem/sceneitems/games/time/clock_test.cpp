#include "core/booksystem/sceneitems/games/time/clock.h"

#include <set>

#include "core/booksystem/sceneitems/elasticbutton.h"
#include "core/gametest.h"

namespace frostfin::time {
namespace {

TEST(Hours, EachHourHasItsLabelAndItsVoice) {
    const struct {
        int hour;
        const char *label, *voice;
    } cases[] = {{7, "7:00", "AM_01_01.mp3"},
                 {11, "11:00", "AM_01_05.mp3"},
                 {13, "1:00", "AM_01_07.mp3"},
                 {19, "7:00", "AM_01_13.mp3"},
                 {22, "10:00", "AM_01_16.mp3"}};
    for (const auto& [hour, label, voice] : cases) {
        EXPECT_EQ(Hour{hour}.label(), label);
        EXPECT_EQ(Hour{hour}.voiceFile(), voice);
    }
    EXPECT_EQ(askedHours().size(), 15u);
    for (const Hour& hour : askedHours()) EXPECT_NE(hour.onTheFace(), 12);
}

TEST(Hours, TheHandReadsTheNearestHour) {
    const struct {
        double rotation;
        int hour, sector;
    } cases[] = {{100, 3, 3}, {110, 4, 3}, {14.9, 12, 0}, {345, 12, 11}, {-30, 11, 11}, {390, 1, 1}, {359.9, 12, 11}};
    for (const auto& [rotation, hour, sector] : cases) {
        EXPECT_EQ(nearestHour(rotation), hour) << rotation;
        EXPECT_EQ(sectorOf(rotation), sector) << rotation;
    }
    EXPECT_DOUBLE_EQ(angleFromTwelve(0, -1), 0);
    EXPECT_DOUBLE_EQ(angleFromTwelve(1, 0), 90);
    EXPECT_DOUBLE_EQ(angleFromTwelve(0, 1), 180);
    EXPECT_DOUBLE_EQ(angleFromTwelve(-1, 0), 270);
}

// However often the game is played again on one page, there is always an hour to ask, and never the one that the
// hand was last turned to.
TEST(Hours, TheCycleGoesRoundForEverAndSkipsTheHandsSector) {
    for (int seed = 0; seed < 300; ++seed) {
        Random random(seed);
        HourCycle cycle(random);
        for (int draw = 0; draw < 100; ++draw) {
            const int sector = random.between(0, 12);
            const Hour hour = cycle.next(sector);
            ASSERT_NE(hour.onTheFace(), sector) << seed;
        }
    }
    Random random(1);
    HourCycle cycle(random);
    std::set<int> seen;
    for (int draw = 0; draw < 15; ++draw) seen.insert(cycle.next({}).ofTheDay);
    EXPECT_EQ(seen.size(), 15u);
}

class ClockGame : public GameTest {
protected:
    Point onTheHand(double angle) const {
        return game.pGameGroup->localToContent(game.pivot()) + polar(100, angle - 90);
    }

    clock& game = (open("asia/clock"), child.game<clock>());
};

// A finger that is still on the hand when input closes lets it go where it was, and what it points at is unchanged.
TEST_F(ClockGame, AReleaseWhileClosedPutsTheHandBack) {
    pressPlayButton(child);
    child.waitForTurn();
    const double rotation = game.pHoursHand->rotation;
    child.press(onTheHand(rotation));
    child.moveTo(onTheHand(rotation + 40));
    child.moveTo(onTheHand(rotation + 80));
    game.pGameFinished = true;  // as a check or the end of the round would
    child.moveTo(onTheHand(rotation + 120));
    child.lift();
    child.run(500ms);
    EXPECT_NEAR(game.pHoursHand->rotation, rotation, 0.01);
    EXPECT_EQ(game.pHour, 12);
    EXPECT_FALSE(game.isInputOpen());
}

// Between the play button and the first hour there is nothing to judge and no hand to turn.
TEST_F(ClockGame, TakesNoAnswerBeforeTheFirstHour) {
    child.run(1300ms);
    child.tap(game.pPlayButton);
    child.tap(game.pCheckButton->pDisplayGroup);
    child.drag(onTheHand(0), onTheHand(90));
    child.run(300ms);
    EXPECT_FALSE(game.pAsked);
    EXPECT_EQ(game.pHoursHand->rotation, 0);
    child.waitForTurn();
    EXPECT_EQ(game.pIteration, 1);
    EXPECT_TRUE(game.isInputOpen());
}

}  // namespace
}  // namespace frostfin::time

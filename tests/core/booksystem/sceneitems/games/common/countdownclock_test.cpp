/*
 * Runs a countdown clock in a game that holds nothing else, and follows it by its displayed text,
 * its beeps and its time-outs. Each start of the game sets the clock to twelve seconds, and
 * simulated time then moves it on. The clock depends on the game's input: it stands still while
 * that is closed.
 */
#include "core/booksystem/sceneitems/games/common/countdownclock.h"

#include "core/apptest.h"
#include "core/booksystem/itembuilder.h"
#include "core/booksystem/sceneitems/games/gameabstract.h"
#include "engine/display/screen.h"

namespace frostfin {
namespace {

/// A game that is nothing but its clock.
struct race : gameabstract {
    using gameabstract::closeInput, gameabstract::openInput;

    Ref<Group> build(const ItemSource& source) override {
        beforeBuild(source);
        clock.emplace(*this, pGameGroup, pItemXML.required("time"));
        return pDisplayGroup;
    }
    void nextIteration() override {
        beforeNextIteration();
        // Twelve is two more than the ten seconds that beep, so the tick to 0:11 is silent and the
        // tick to 0:10 is the first with a sound.
        clock->start(12, [this] { ++timeOuts; });
    }
    std::string shown() const { return text()->text(); }
    Ref<Text> text() const { return findText(pGameGroup); }
    // Searches depth first and returns the first text it meets. That is the clock's only because
    // the game shows no other text; an empty result means there is none.
    static Ref<Text> findText(const Ref<Group>& group) {
        for (const auto& child : group->children()) {
            if (const auto text = child.as<Text>()) return text;
            if (const auto inner = child.as<Group>())
                if (const auto found = findText(inner)) return found;
        }
        return {};
    }

    std::optional<CountdownClock> clock;
    int timeOuts = 0;
};

class Clock : public BareAppTest {
protected:
    Clock() {
        writePicture("timebg.png", 200, 80);
        writeSound("beep.mp3", 100ms);
        start();
        game = newItem<race>(stage(), xmlparser::ParseXmlText(R"(
            <item><time left="466" top="90"><timebg width="200" height="80">timebg.png</timebg>
                  <text left="0" top="4" fontsize="40"><translation>0:00</translation></text></time>
                  <sound><file id="beep">beep.mp3</file></sound></item>)")
                                          .required("item"));
        game->pDisplayGroup->setPosition(screen().centre());
    }

    Ref<race> game;
};

TEST_F(Clock, CountsDownInMinutesAndSecondsAndBeepsForTheLastTen) {
    // Seconds are padded to two digits and minutes are not: 75 is one minute and 15 seconds.
    EXPECT_EQ(CountdownClock::timeToString(75), "1:15");
    EXPECT_EQ(CountdownClock::timeToString(9), "0:09");
    game->startGame();
    EXPECT_EQ(game->shown(), "0:00") << "the style's own text shows until the first tick";
    run(1s);
    EXPECT_EQ(game->shown(), "0:11");
    EXPECT_EQ(timesPlayed("beep"), 0);
    run(1s);
    EXPECT_EQ(game->shown(), "0:10");
    EXPECT_EQ(timesPlayed("beep"), 1);
    run(10s);
    EXPECT_EQ(game->shown(), "0:00");
    EXPECT_EQ(game->timeOuts, 1);
    // One beep for each tick from 0:10 down to 0:00, the last included, makes eleven.
    EXPECT_EQ(timesPlayed("beep"), 11);
    run(3s);
    EXPECT_EQ(game->timeOuts, 1);
}

TEST_F(Clock, ALockedGameLosesNoTimeAndARestartEndsTheRunningClock) {
    game->startGame();
    run(2s);
    game->closeInput();
    run(5s);
    // Two of the twelve seconds have passed; the five with input closed do not count.
    EXPECT_EQ(game->clock->secondsLeft(), 10);
    game->openInput();
    run(1s);
    EXPECT_EQ(game->clock->secondsLeft(), 9);

    game->startGame();
    EXPECT_EQ(game->clock->secondsLeft(), 12);
    // The old count had 9 seconds left, so if it were still running it would add a second time-out
    // within these 12.
    run(12s);
    EXPECT_EQ(game->timeOuts, 1);
    game->pause();
    run(20s);
    EXPECT_EQ(game->timeOuts, 1) << "a page that is left has no time-out";
}

}  // namespace
}  // namespace frostfin

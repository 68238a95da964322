/*
 * Runs timed task lists on a simulated clock and checks when tasks fire, how passes are counted
 * and what play, pause and stop do to the position. The fixture turns a string of letters into a
 * sequence whose callback appends each letter to `ran`. Comparing that string after each start
 * shows where the sequence began and where it halted.
 */
#include "core/booksystem/timedsequence.h"

#include "engine/enginetest.h"

namespace frostfin {
namespace {

class TimedSequenceTest : public EngineTest {
protected:
    /// Each letter is a task that writes itself down, 100 ms after the one before; "-" is a pause.
    void make(const std::string& letters, const std::string& loop = "") {
        XmlNode element("sequence");
        element.setProperty("loop", loop);
        for (const char letter : letters) {
            XmlNode task("task");
            task.setProperty("actions", letter == '-' ? "pause" : fmt::format("do:({})", letter));
            task.setProperty("time", "100");
            element.addChild(task);
        }
        make(element);
    }
    void make(const XmlNode& element) {
        sequence.emplace(element, [this](const ActionRecord& action) {
            ran += action.callback;
            if (onTask) onTask(action.callback);
        });
    }
    // Two seconds are enough for the finite sequences here to end or reach a pause. Handing `ran`
    // out also empties it, so the next start is judged alone.
    std::string playThrough() {
        sequence->play();
        run(2s);
        return std::exchange(ran, "");
    }

    std::optional<TimedSequence> sequence;
    std::string ran;
    std::function<void(const std::string&)> onTask;
};

TEST_F(TimedSequenceTest, RunsEachTaskItsTimeAfterTheOneBefore) {
    make(xmlparser::ParseXmlText(R"x(<sequence loop="0"><task time="200" actions="x:(A)"/>
        <task time="1000" actions="x:(B)"/><task actions="x:(C)"/></sequence>)x")
             .required("sequence"));
    std::vector<long> frames;
    // Times are noted in whole frames, 30 to the second. A runs at once when play is called, B
    // follows 1000 ms or 30 frames later, and C, with no time, comes one frame after B. A's 200 ms
    // count only from the second pass on: 31 + 6 = 37.
    onTask = [&, start = now()](auto&) { frames.push_back(std::lround((now() - start) / kFrameTime)); };
    sequence->play();
    // Playing a running sequence again must change nothing, or the frames below would shift.
    sequence->play();
    run(2500ms);
    EXPECT_EQ(ran, "ABCABCA");
    EXPECT_THAT(frames, testing::ElementsAre(0, 30, 31, 37, 67, 68, 74));
}

TEST_F(TimedSequenceTest, CountsPassesAndHaltsAtPauses) {
    // Each entry in `starts` is what one call to play brings out. Without a loop, or with 2, that
    // is one pass, and with 3 it is two. A pause halts the run and the next play goes on behind
    // it: "A-B" gives A, then B, then A again.
    const struct {
        std::string tasks, loop;
        std::vector<std::string> starts;
    } cases[] = {
        {"AB", "", {"AB", "AB"}},          {"AB", "2", {"AB"}},        {"AB", "3", {"ABAB", "ABAB"}},
        {"A-B", "", {"A", "B", "A"}},      {"-AB", "0", {"AB", "AB"}}, {"A-", "", {"A", "", ""}},
        {"A--B", "", {"A", "", "B", "A"}}, {"-", "", {"", ""}},
    };
    for (const auto& [tasks, loop, starts] : cases) {
        make(tasks, loop);
        for (const auto& expected : starts) EXPECT_EQ(playThrough(), expected) << tasks << " loop " << loop;
    }
}

TEST_F(TimedSequenceTest, StopRewindsOnlyARunningSequence) {
    make("AB-C");
    // A runs at once and stopping rewinds, so the next play adds "AB" to the "A" already written.
    // The sequence then rests at the pause, where stopping does not rewind, and playing goes on
    // with C.
    sequence->play();
    sequence->stop();
    run(1s);
    EXPECT_EQ(playThrough(), "AAB");
    sequence->stop();
    EXPECT_EQ(playThrough(), "C");
}

TEST_F(TimedSequenceTest, ATaskCanEndItsOwnSequenceButNotStartItAgain) {
    make("ABC");
    onTask = [&](auto&) { sequence->play(); };
    EXPECT_EQ(playThrough(), "ABC");

    for (const auto& [stopAt, expected] : {std::pair{"A", "A"}, {"B", "AB"}}) {
        make("ABC", "0");
        onTask = [&, last = stopAt](auto& task) {
            // Stopping from inside a task must prevent the following ones and rewind. The loop
            // would otherwise run for ever, and the second play must give the same letters again.
            if (task == last) sequence->stop();
        };
        EXPECT_EQ(playThrough(), expected);
        EXPECT_EQ(playThrough(), expected);
    }
}

}  // namespace
}  // namespace frostfin

#include "core/booksystem/sceneitems/games/music/listenandrecognize.h"

#include "core/gametest.h"
#include "engine/engine.h"

namespace frostfin::music {
namespace {

class ListenAndRecognizeTest : public GameTest {
protected:
    listenandrecognize& game() { return child.game<listenandrecognize>(); }
    void begin() {
        open("africa/recognizeanimal");
        child.run(1500ms);
        child.tap(game().pPlayButton);
        for (const char* name : {"gameIterationOK", "gameKO"})
            game().pDisplayGroup->addEventListener(name, [this](const Event& event) { events.push_back(event.name); });
    }
    void waitForAnimals() {
        child.waitFor(
            [&] { return !game().pPlaying && !game().pObjects.empty() && game().pObjects.front().group->alpha == 1; },
            "the animals");
    }
    std::vector<std::string> events;
};

// Most of the dictionary's sounds are spoken words: only the animals that have a call of their own are dealt.
TEST_F(ListenAndRecognizeTest, DealsOnlyAnimalsThatHaveACall) {
    begin();
    for (int question = 0; question < 3; ++question) {
        waitForAnimals();
        for (const auto& button : game().pObjects) {
            ASSERT_TRUE(button.pSoundHandler);
            EXPECT_TRUE(fileOf(button.pSoundHandler).starts_with(listenandrecognize::kCalls));
            EXPECT_TRUE(files().exists(fileOf(button.pSoundHandler)));
        }
        child.tap(game().pObjects.front().group);
        child.waitFor([&] { return game().pIteration > question + 1; }, "the next question", 20s);
    }
}

// The call that is cut short by another tap is not judged; the one that plays to its end is.
TEST_F(ListenAndRecognizeTest, OnlyTheCallThatEndsIsJudged) {
    begin();
    waitForAnimals();
    child.tap(game().pObjects.back().group);
    child.run(200ms);
    child.tap(game().pObjects.front().group);
    child.runUntil([&] { return !events.empty(); }, 10s);
    child.run(500ms);
    EXPECT_EQ(events, std::vector<std::string>{"gameIterationOK"});
}

}  // namespace
}  // namespace frostfin::music

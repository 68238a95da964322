#include "core/booksystem/itembuilder.h"
#include "core/booksystem/sceneitems/games/memory/memory.h"
#include "core/booksystem/sceneitems/games/memory/simon.h"
#include "core/booksystem/sceneitems/games/memory/sportsequence.h"
#include "core/gametest.h"
#include "core/globals.h"
#include "core/usersmanagement/usersmanager.h"
#include "engine/base/log.h"

namespace frostfin::memory {
namespace {

using namespace testing;

class MemoryGames : public GameTest {
protected:
    void begin(const std::string& name) {
        open(name);
        if (const auto button = child.game<gameabstract>().pPlayButton) {
            child.run(1500ms);
            child.tap(button);
        }
    }
};

// A tap at once after a pair was found begins the next try; it must not cancel that pair's reward.
TEST_F(MemoryGames, APairPaysItsCoinsWhateverIsTappedNext) {
    begin("asia/memory");
    auto& game = child.game<memory>();
    child.waitForTurn();
    std::map<int, std::vector<Ref<FlipCard>>> pairs;
    for (const Ref<FlipCard>& card : game.pGrid->cards()) pairs[game.pGrid->pairOf(card)].push_back(card);

    const int coins = gUsersManager->getCurrentUserCoins();
    child.tap(pairs[1][0]);
    child.run(300ms);
    child.tap(pairs[1][1]);
    child.run(66ms);
    child.tap(pairs[2][0]);
    child.run(1s);
    EXPECT_EQ(gUsersManager->getCurrentUserCoins(), coins + memory::kCoinsPerPair);
    EXPECT_TRUE(pairs[2][0]->showsFace());
}

// Leaving in the middle of a playback stops its note and its light at once, and nothing of it plays on.
TEST_F(MemoryGames, LeavingTheFlowersInTheMiddleOfATuneSilencesThem) {
    begin("europe/simon");
    auto& game = child.game<simon>();
    child.waitFor([&] { return std::ranges::any_of(game.pButtons, &SoundPad::isLit); }, "a note");
    std::vector<std::string> notes;
    Owner ears;
    ears.listen(audio().started, [&](const Sound& sound, int) { notes.push_back(fileOf(sound)); });
    const std::vector<SoundPad> pads = game.pButtons;

    game.pause();
    child.run(100ms);
    for (int channel = 1; channel <= Audio::kChannels; ++channel)
        EXPECT_FALSE(audio().soundOn(channel) && fileOf(audio().soundOn(channel)).find("/simon/") != std::string::npos);
    child.run(5s);
    EXPECT_THAT(notes, Each(Not(HasSubstr("/simon/"))));
    for (const SoundPad& pad : pads) EXPECT_FALSE(pad.isLit());
}

// After a wrong tap the same passes are shown again, and the round still counts once.
TEST_F(MemoryGames, AFailedTurnShowsTheSamePassesAgain) {
    begin("southam/sportsequence");
    auto& game = child.game<sportsequence>();
    child.waitForTurn();
    child.run(sportsequence::kPass + 100ms);  // the ball goes back to the first player
    const int round = game.pIteration;
    const Point start = game.pBall->position();
    const int holder =
        static_cast<int>(std::ranges::min_element(game.pCharacters, {},
                                                  [&](const auto& player) { return distance(player.pBall, start); }) -
                         game.pCharacters.begin());
    child.tap(game.pCharacters[(holder + 1) % game.pCharacters.size()].group);
    child.waitFor([&] { return !game.isInputOpen(); }, "the wrong tap");
    child.run(3500ms);
    EXPECT_EQ(game.pIteration, round);
    EXPECT_EQ(game.pBall->position(), start) << "the same sequence starts from the same player";
    child.waitForTurn();
    child.run(sportsequence::kPass + 100ms);
    child.tap(game.pCharacters[holder].group);
    EXPECT_TRUE(game.isInputOpen());
}

// A run without repeats, or a ball passed about, needs two buttons or players: the game logs and refuses one.
TEST_F(MemoryGames, AGameWithOneButtonOrPlayerIsRefused) {
    std::vector<std::string> lines;
    const LogSink former = setLogSink([&](const std::string& line) { lines.push_back(line); });
    const auto build = [](gameabstract& game, const char* xml) {
        const auto document = xmlparser::ParseXmlText(xml);
        return game.build({.id = "game", .xml = document.required("item"), .resourcePath = "books/europe/"});
    };
    EXPECT_FALSE(build(*std::make_shared<simon>(),
                       "<item><buttons><button/></buttons><puzzles><puzzle numiterations='3'/></puzzles></item>"));
    EXPECT_FALSE(build(*std::make_shared<simon>(), R"(<item><buttons><button/><button/></buttons>
        <puzzles><puzzle numiterations='3'><buttonpos x='1' y='1'/></puzzle></puzzles></item>)"));
    for (const char* key : {"memory.sportsequence", "maths.sportsequence"}) {
        const Ref<gameabstract> game = makeItem(key).as<gameabstract>();
        ASSERT_TRUE(game) << key;
        EXPECT_FALSE(build(*game, "<item><characters><item/></characters><ball/></item>")) << key;
    }
    setLogSink(former);
    EXPECT_THAT(lines, Contains(HasSubstr("[SIMON] - Error")));
    EXPECT_THAT(lines, Contains(HasSubstr("[SPORT SEQUENCE] - Error")));
}

}  // namespace
}  // namespace frostfin::memory

/*
 * Tests the piano game at two levels: plain tests call the grading, timing and songbook functions
 * directly, while fixture tests play the opened game with taps and elapsed time. The fixture's
 * begin must come first, since it opens the game and returns the reference that the key helpers
 * work on. In step mode the next note slides to the mark only after a right press, so those tests
 * let time pass between presses. A finished song is played back before the game reports completion
 * or starts again.
 */
#include "core/booksystem/sceneitems/games/music/pianola.h"
#include "core/gametest.h"
#include "core/libs/xmlparser.h"

namespace frostfin::music {
namespace {

using namespace testing;

// The points fit ten less a tenth of the distance, rounded: 5 gives 9.5, so 10, and 69.9 gives
// 3.01, so 3. A distance of exactly 10, 30 or 70 belongs to the farther band. From 70 on nothing
// is earned, and the sign picks the word.
TEST(PianolaRules, APressIsGradedByItsDistanceFromTheMark) {
    const struct {
        double offset;
        int points;
        std::string word;
    } cases[] = {
        {0, 10, "Perfect!"},    {5, 10, "Perfect!"},   {-9.9, 9, "Perfect!"}, {10, 9, "Well Done!"},
        {-29, 7, "Well Done!"}, {30, 7, "Not Bad!"},   {69.9, 3, "Not Bad!"}, {70, 0, "Too Soon!"},
        {-70, 0, "Too Late!"},  {140, 0, "Too Soon!"},
    };
    for (const auto& [offset, points, word] : cases) {
        const Grade grade = gradePress(offset);
        EXPECT_EQ(grade.points, points) << offset;
        EXPECT_EQ(grade.word, word) << offset;
    }
}

// Times add up at 400ms a beat after a 400ms lead, with one extra entry for the end of the last
// note: beats 1 and 2 give 400, 400 + 400 = 800 and 800 + 800 = 1600.
TEST(PianolaRules, APlaybackKeepsEachNotesBeats) {
    EXPECT_THAT(playbackTimes({{1, 1}, {2, 2}}), ElementsAre(400ms, 800ms, 1600ms));
    EXPECT_THAT(playbackTimes({{1, 0.5}, {1, 1.5}}), ElementsAre(400ms, 600ms, 1200ms));
}

TEST(PianolaRules, ASongbookNamesOnlyKeysThatThereAre) {
    // Keys count from one up to the second argument, so with 2 keys both 0 and 3 are refused
    // below.
    const Songbook book = readSongbook(*Json::parse(R"({"b": [[2, 1], [1, 0.5]], "a": [[1, 2]]})"), 2, "f");
    // Names keep the order of the text and are not sorted.
    EXPECT_THAT(book.names, ElementsAre("b", "a"));
    EXPECT_EQ(book.songs.at("b")[1].beats, 0.5);
    for (const char* broken : {R"({})", R"({"a": []})", R"({"a": [[3, 1]]})", R"({"a": [[0, 1]]})",
                               R"({"a": [[1, 0]]})", R"({"a": [[1]]})", R"({"a": [["x", 1]]})"})
        EXPECT_THROW(readSongbook(*Json::parse(broken), 2, "f"), XmlError) << broken;
}

class Pianola : public GameTest {
protected:
    /// Starts songs until one comes on a roll of the kind that is wanted.
    pianola& begin(bool autoplay) {
        open("asia/pianola");
        auto& game = child.game<pianola>();
        for (int tries = 0; tries < 30; ++tries) {
            // The first try takes the song that opening the game dealt; only later ones restart
            // it.
            if (tries > 0) game.startGame(1);
            child.run(1500ms);
            child.tap(game.pPlayButton);
            child.waitForTurn();
            if (game.pAutoplay == autoplay) return game;
        }
        throw Failure("no such song");
    }
    void press(pianola& game, std::size_t note) {
        const Ref<Image> ball = game.pPartitureNotes[note].picture;
        // The key is looked up by the picture on the ball, so a press follows what the player
        // sees.
        const auto key = std::ranges::find(game.pNotePictures, ball->file()) - game.pNotePictures.begin();
        child.tap(game.pKeys[key].button());
    }
    std::size_t wrongKeyFor(pianola& game, std::size_t note) {
        // Note keys count from one but pKeys from zero, so the unshifted number lands on the next
        // key, and the remainder wraps the last key round to the first.
        return static_cast<std::size_t>(game.pPartitureNotes[note].key) % game.pKeys.size();
    }
};

// Each right press in step mode counts in full, however quickly they come, and the bar shows the score at once.
TEST_F(Pianola, AStepSongIsScoredNoteByNoteAndEndsOnItsLastNote) {
    pianola& game = begin(false);
    const double mark = game.pPartitureMark->x;
    EXPECT_EQ(game.pPartitureNotes[0].picture->x, mark);
    press(game, 0);
    EXPECT_EQ(game.pScore, 10);
    child.run(1s);
    EXPECT_NEAR(game.pPartitureNotes[1].picture->x, mark, 0.01) << "the next note comes to the mark";

    // A wrong key plays on without points or step; the same note then counts when its own key is pressed.
    child.tap(game.pKeys[wrongKeyFor(game, 1)].button());
    EXPECT_EQ(game.pScore, 10);
    child.run(1s);
    press(game, 1);
    EXPECT_EQ(game.pScore, 20);
    child.step();
    press(game, 2);  // still sliding, far from the mark
    EXPECT_EQ(game.pScore, 20);

    std::vector<Event> events;
    Owner ears;
    for (const char* name : {"gameIterationOK", "gameCompleted", "gameKO"})
        game.pDisplayGroup->addEventListener(name, [&](const Event& event) { events.push_back(event); });
    // Begins at note 2 again, because the press during the slide neither scored nor moved the song
    // on.
    for (std::size_t note = 2; note < game.pPartitureNotes.size(); ++note) {
        child.run(1s);
        press(game, note);
        // An empty bar keeps a fill of 0.0001 instead of zero.
        EXPECT_DOUBLE_EQ(game.pProgressBar->fill(), std::max(0.0001, game.pScore / 100.0));
    }
    EXPECT_EQ(game.pScore, std::min<int>(100, 10 * game.pPartitureNotes.size())) << "the last note counts";
    EXPECT_FALSE(game.isInputOpen());
    // Only the round's success is reported at the last press; completion waits for the play-back.
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].name, "gameIterationOK");
    child.waitFor([&] { return events.size() == 2; }, "the play-back");
    EXPECT_EQ(events[1].name, "gameCompleted");
}

// A song played badly is played back and then tried again, at the first level, on the same song.
TEST_F(Pianola, ALostSongIsTriedAgain) {
    pianola& game = begin(true);
    const std::string song = game.pPartituresOrder[game.pSong];
    std::vector<std::string> missed;
    child.waitFor([&] { return !game.isInputOpen(); }, "the end of the song", 60s);
    EXPECT_EQ(game.pScore, 0);
    EXPECT_TRUE(std::ranges::all_of(game.pPartitureNotes, &pianola::Note::played));
    std::optional<int> level;
    game.pDisplayGroup->addEventListener(
        "startgame", [&](const Event& event) { level = static_cast<const StartGameEvent&>(event).level; });
    child.waitFor([&] { return level.has_value(); }, "the song to start again", 30s);
    EXPECT_EQ(*level, 1);
    EXPECT_EQ(game.pPartituresOrder[game.pSong], song);
}

// Leaving in the middle of a play-back stops its note and its light at once, and nothing of it plays on.
TEST_F(Pianola, LeavingInThePlayBackSilencesIt) {
    pianola& game = begin(false);
    for (std::size_t note = 0; note < game.pPartitureNotes.size(); ++note) {
        press(game, note);
        child.run(1s);
    }
    // Pausing before a key is lit would leave no sounding note to silence.
    child.waitFor([&] { return std::ranges::any_of(game.pKeys, &SoundPad::isLit); }, "a note of the play-back");
    std::vector<std::string> notes;
    Owner ears;
    ears.listen(audio().started, [&](const Sound& sound, int) { notes.push_back(fileOf(sound)); });
    game.pause();
    child.run(100ms);
    for (int channel = 1; channel <= Audio::kChannels; ++channel)
        EXPECT_FALSE(audio().soundOn(channel) &&
                     fileOf(audio().soundOn(channel)).find("/pianola/") != std::string::npos);
    child.run(8s);
    EXPECT_THAT(notes, Each(Not(HasSubstr("/pianola/"))));
    EXPECT_THAT(game.pKeys, Each(Property(&SoundPad::isLit, false)));
}

}  // namespace
}  // namespace frostfin::music

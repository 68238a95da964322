/*
 * Tests a game of repeating sounds: the drawing of a sequence, its playback on lit pads and the
 * judging of the child's picks. A small game joins the parts. Each round closes input and plays
 * the first notes of the sequence; when the last one starts, the recorder learns what to expect
 * and input opens. A tap then sounds its pad and goes to the recorder, whose verdict waits for
 * more, plays a longer round or plays the same one again.
 */
#include "core/booksystem/sceneitems/games/common/sequence.h"

#include "core/apptest.h"
#include "core/booksystem/itembuilder.h"
#include "core/booksystem/sceneitems/games/gameabstract.h"
#include "engine/display/screen.h"
#include "engine/display/shapes.h"

namespace frostfin {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

// The gap is shorter than the note, so neighbours overlap for 100 ms: the first sounds from 0 to
// 400, the second from 300 to 700.
constexpr Millis kNote = 400ms, kGap = 300ms;

/// Three sound buttons that play a growing prefix of a sequence, which the child then repeats.
struct echo : gameabstract {
    using gameabstract::pause;

    Ref<Group> build(const ItemSource& source) override {
        beforeBuild(source);
        for (int i = 0; i < 3; ++i) {
            const Ref<Group> button = newGroup(pGameGroup);
            button->setPosition({300.0 + 350 * i, 480});
            const Rect face = Rect::around({}, {200, 200});
            pads.emplace_back(button, newRect(button, face), newRect(button, face, {1, 1, 0}), loadSound("note.mp3"));
            // The handler keeps the index and not a reference to the pad, because the vector may
            // move its elements while it grows.
            onTap(button, [this, i] { pick(i); });
        }
        return pDisplayGroup;
    }
    void nextIteration() override {
        beforeNextIteration();
        closeInput();
        player.play(length, {.startToStart = kGap, .onLastStarted = [this] {
                                 // The recorder is set before input opens, so that no pick of this
                                 // round is judged against the last one.
                                 recorder.expect(sequence, length);
                                 openInput();
                             }});
    }
    void pick(int pad) {
        pads[pad].sound(*this);
        picks.push_back(pad);
        switch (recorder.take(pad)) {
            // The prefix is not finished yet: input stays open and the next pick is awaited.
            case SequenceRecorder::Verdict::right: return;
            case SequenceRecorder::Verdict::complete: ++length; return nextIteration();
            // The length stays as it is, so the same notes are played again and the child starts
            // from the first.
            case SequenceRecorder::Verdict::wrong: return nextIteration();
        }
    }
    std::vector<bool> lights() const {
        std::vector<bool> lit;
        for (const SoundPad& pad : pads) lit.push_back(pad.isLit());
        return lit;
    }

    // Four entries let the length grow from 2 to 4; a playback longer than that would read past
    // the end.
    std::vector<int> sequence{2, 0, 2, 1};
    int length = 2;
    std::vector<SoundPad> pads;
    std::vector<int> picks;
    SequenceRecorder recorder;
    // The player knows only step numbers. This callback turns a step into its pad and passes done
    // on to the pad's sound.
    SequencePlayer player{
        *this, [this](int step, std::function<void()> done) { pads[sequence[step]].sound(*this, std::move(done)); }};
};

class Sequences : public BareAppTest {
protected:
    Sequences() {
        // The file has to be there before the item is built, since build loads it for each pad.
        writeSound("note.mp3", kNote);
        start();
        game = newItem<echo>(stage(), xmlparser::ParseXmlText("<item/>").required("item"));
        game->pDisplayGroup->setPosition(screen().centre());
    }
    void press(int pad) { tap(game->pads[pad].button()->contentBounds().centre()); }

    Ref<echo> game;
};

TEST(SequenceRule, NoPickFollowsItselfAndEveryDrawEnds) {
    Random random(7);
    for (int choices = 2; choices <= 5; ++choices) {
        // With two choices the rule leaves only strict alternation, such as 0, 1, 0, 1.
        const std::vector<int> sequence = drawSequence(choices, 200, random).value();
        ASSERT_EQ(sequence.size(), 200u);
        for (std::size_t i = 0; i < sequence.size(); ++i) {
            EXPECT_TRUE(sequence[i] >= 0 && sequence[i] < choices);
            if (i > 0) {
                EXPECT_NE(sequence[i], sequence[i - 1]);
            }
        }
        EXPECT_EQ(std::set(sequence.begin(), sequence.end()).size(), static_cast<std::size_t>(choices));
    }
    // One choice could only follow itself, and none gives nothing to draw, so both return no
    // sequence instead of drawing for ever.
    EXPECT_EQ(drawSequence(1, 3, random), std::nullopt);
    EXPECT_EQ(drawSequence(0, 3, random), std::nullopt);
}

// The notes start a gap apart and each pad lights for as long as its note sounds; the child may answer while the last
// one still sounds, but not before.
TEST_F(Sequences, APlaybackKeepsTheTimeOfItsSoundsAndOpensInputAtItsLastNote) {
    const Millis start = now();
    game->startGame();
    EXPECT_THAT(game->lights(), ElementsAre(false, false, true));
    run(100ms);
    press(0);
    EXPECT_TRUE(game->picks.empty());
    // Counted from the start, so that time spent on the tap does not matter: at 350 ms both notes
    // sound, and the last has just opened input.
    run(start + kGap + 50ms - now());
    EXPECT_THAT(game->lights(), ElementsAre(true, false, true));
    EXPECT_TRUE(game->isInputOpen());
    run(kNote);
    EXPECT_THAT(game->lights(), ElementsAre(false, false, false));
}

TEST_F(Sequences, TheChildsTapsAreJudgedAgainstTheSequenceFromItsStart) {
    game->startGame();
    run(kGap + kNote);
    for (const int pad : {2, 0}) press(pad), run(50ms);
    EXPECT_EQ(game->length, 3);
    // The round now has three notes. The last starts after 600 ms and ends at 1000, which is two
    // gaps and a note.
    run(2 * kGap + kNote);
    // The prefix is 2, 0, 2, so the pick of 1 in second place is the wrong one.
    press(2), press(1);
    EXPECT_EQ(game->length, 3) << "a wrong pick asks the same again";
    run(2 * kGap + kNote);
    for (const int pad : {2, 0, 2}) press(pad), run(50ms);
    EXPECT_EQ(game->length, 4);
    EXPECT_THAT(game->picks, ElementsAreArray({2, 0, 2, 1, 2, 0, 2}));
}

TEST_F(Sequences, LeavingInTheMiddleOfAPlaybackSilencesItAtOnce) {
    game->startGame();
    run(kGap + 50ms);
    game->pads[0].sound(*game);  // twice at once: the same note rings on two channels
    game->pads[0].sound(*game);
    game->pause();
    for (SoundPad& pad : game->pads) pad.silence();
    EXPECT_THAT(game->lights(), ElementsAre(false, false, false));
    step();
    for (int channel = 1; channel <= Audio::kChannels; ++channel) {
        // Channels count from 1, and one may have no sound, which is ruled out before its file is
        // asked for.
        const Sound sound = audio().soundOn(channel);
        EXPECT_FALSE(sound && fileOf(sound).ends_with("note.mp3")) << channel;
    }
    // Runs well past the end of the notes, so that a late callback lighting a pad again would
    // show.
    run(2s);
    EXPECT_THAT(game->lights(), ElementsAre(false, false, false));
}

}  // namespace
}  // namespace frostfin

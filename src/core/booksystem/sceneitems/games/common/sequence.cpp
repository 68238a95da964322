/*
 * Draws a sequence in which no pick repeats the one before, plays one back step by step and checks
 * picks against one. The player hands each step a callback and moves on either from that callback
 * or from a timer set at the step's start. A run number, raised by every stop, makes the callbacks
 * and timers of an earlier playback fall flat. A pad counts its soundings in the same way, so that
 * only the end of the latest one darkens it.
 */
#include "core/booksystem/sceneitems/games/common/sequence.h"

#include "core/libs/tablehelper.h"
#include "engine/base/log.h"

namespace frostfin {

std::optional<std::vector<int>> drawSequence(int choices, int length, Random& random) {
    if (choices < 2) {
        logLine("[SEQUENCE] - Error: a sequence without repeats needs two choices, not {}", choices);
        return {};
    }
    std::vector<int> sequence;
    for (int i = 0; i < length; ++i) {
        // Drawing from one fewer and skipping the last pick is uniform over the others, and always ends.
        int pick = random.between(0, choices - (i == 0 ? 1 : 2));
        // With 4 choices and a last pick of 2, the draw is from 0 to 2: 0 and 1 stand, and 2
        // becomes 3.
        if (i > 0 && pick >= sequence.back()) ++pick;
        sequence.push_back(pick);
    }
    return sequence;
}

SoundPad::SoundPad(Ref<Group> button, Ref<DisplayObject> idle, Ref<DisplayObject> lit, Sound note)
    : pButton(std::move(button)), pIdle(std::move(idle)), pLit(std::move(lit)), pNote(std::move(note)) {
    pLit->isVisible = false;
}

void SoundPad::sound(Owner& owner, std::function<void()> onEnd) {
    pIdle->isVisible = false;
    pLit->isVisible = true;
    const int sounding = ++pSoundings;
    audio().play(pNote, {}, owner, [this, sounding, onEnd = std::move(onEnd)](const SoundEnd&) {
        if (sounding == pSoundings) darken();
        if (onEnd) onEnd();
    });
}

// A note sounded again before its end rings on another channel, and each of them must stop.
void SoundPad::silence() {
    ++pSoundings;
    if (pNote)
        for (int channel = 1; channel <= Audio::kChannels; ++channel)
            if (audio().soundOn(channel) == pNote) audio().stop(channel);
    darken();
}

void SoundPad::darken() const {
    pLit->isVisible = false;
    pIdle->isVisible = true;
}

void SequencePlayer::play(int count, Timing timing) {
    stop();
    pTiming = std::move(timing);
    pCount = count;
    pPlaying = count > 0;
    if (pPlaying) start(0, pRun);
}

void SequencePlayer::stop() {
    ++pRun;
    pPlaying = false;
    pNext.cancel();
}

void SequencePlayer::start(int index, int run) {
    const bool isLast = index == pCount - 1;
    // Set before the step runs, so that a step which stops the playback cancels this timer too.
    if (pTiming.startToStart && !isLast)
        pNext = pOwner.after(*pTiming.startToStart, [this, index, run] {
            if (isCurrent(run)) start(index + 1, run);
        });
    pStep(index, [this, index, run] {
        if (isCurrent(run)) stepDone(index, run);
    });
    if (isLast && isCurrent(run) && pTiming.onLastStarted) pTiming.onLastStarted();
}

void SequencePlayer::stepDone(int index, int run) {
    if (index < pCount - 1) {
        // With a fixed interval, the timer from start() brings the next step, and only the last
        // step's end counts.
        if (!pTiming.startToStart) start(index + 1, run);
        return;
    }
    pPlaying = false;
    // Run from a copy, since onFinished may call play(), which replaces pTiming and the function
    // in it.
    if (const auto onFinished = pTiming.onFinished) onFinished();
}

void SequenceRecorder::expect(std::vector<int> sequence, std::optional<int> length) {
    pSequence = std::move(sequence);
    // Keeps the index in take() within the sequence: a length of 9 on 5 steps becomes 5, a
    // negative one 0.
    pLength = std::clamp(length.value_or(getLength(pSequence)), 0, getLength(pSequence));
    pTaken = 0;
}

SequenceRecorder::Verdict SequenceRecorder::take(int pick) {
    // Once the sequence is complete, or when it is empty, pTaken equals pLength and every further
    // pick is wrong.
    if (pTaken >= pLength || pSequence[pTaken] != pick) return Verdict::wrong;
    return ++pTaken == pLength ? Verdict::complete : Verdict::right;
}

}  // namespace frostfin

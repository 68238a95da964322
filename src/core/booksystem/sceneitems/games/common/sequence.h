// Sequences that a child watches and then repeats: the notes of the sound buttons, the passes of a ball.
// Drawing one is a plain rule; playing one back hangs on each step's own end, so it keeps the time of its sounds
// with or without a sound device; and a recorder judges the child's taps against it.
#pragma once

#include "engine/audio/audio.h"
#include "engine/base/random.h"
#include "engine/display/displayobject.h"

namespace frostfin {

/// `length` picks from 0 to `choices` - 1, none the same as the one before it. Absent, and logged, with fewer than
/// two choices, for then no such sequence exists.
std::optional<std::vector<int>> drawSequence(int choices, int length, Random& random = rng());

/// Something that lights while its sound plays: a sound button, a key, a player who calls.
class SoundPad {
public:
    /// The button holds both faces and takes the taps; `lit` is hidden until the pad sounds.
    SoundPad(Ref<Group> button, Ref<DisplayObject> idle, Ref<DisplayObject> lit, Sound note);

    /// Lights, plays and goes dark again when the sound ends, and then calls `onEnd`, which belongs to `owner`.
    /// Sounded again before the end, it stays lit until the later end.
    void sound(Owner& owner, std::function<void()> onEnd = {});
    /// Stops every sounding of its note and darkens the pad at once, as when the game is left in the middle of a
    /// playback.
    void silence();
    bool isLit() const { return pLit->isVisible; }
    const Ref<Group>& button() const { return pButton; }

private:
    void darken() const;

    Ref<Group> pButton;
    Ref<DisplayObject> pIdle, pLit;
    Sound pNote;
    int pSoundings = 0;  // the latest, which alone may darken the pad
};

/// Plays a sequence step by step. A step is the caller's: it starts what the child sees and hears, and calls its
/// `done` when that is over.
class SequencePlayer {
public:
    using Step = std::function<void(int index, std::function<void()> done)>;
    struct Timing {
        /// The next step starts so long after the last one started; absent, it starts when the last one is done.
        std::optional<Millis> startToStart;
        std::function<void()> onLastStarted;  // the child may begin while the last step still sounds
        std::function<void()> onFinished;     // the last step is done
    };

    /// Every step and timer belongs to `owner`, the game, and ends with its play.
    SequencePlayer(Owner& owner, Step step) : pOwner(owner), pStep(std::move(step)) {}
    SequencePlayer(const SequencePlayer&) = delete;

    /// Steps 0 to count - 1, ending any playback that is under way.
    void play(int count, Timing timing = {});
    /// The steps already started may still finish, but nothing more follows.
    void stop();
    bool isPlaying() const { return pPlaying; }

private:
    void start(int index, int run);
    void stepDone(int index, int run);
    bool isCurrent(int run) const { return pPlaying && run == pRun; }

    Owner& pOwner;
    Step pStep;
    Timing pTiming;
    int pCount = 0, pRun = 0;
    bool pPlaying = false;
    Handle pNext;
};

/// Judges the child's picks against the sequence from its start.
class SequenceRecorder {
public:
    enum class Verdict { right, complete, wrong };

    /// Starts afresh on this sequence, or on its first `length` steps.
    void expect(std::vector<int> sequence, std::optional<int> length = {});
    /// Back to the first step, as after a wrong pick when the whole sequence is asked again.
    void restart() { pTaken = 0; }
    /// A wrong pick leaves the count where it was: the same step is asked again, unless the game restarts.
    Verdict take(int pick);
    /// The picks that were right so far.
    int taken() const { return pTaken; }
    int length() const { return pLength; }

private:
    std::vector<int> pSequence;
    int pLength = 0, pTaken = 0;
};

}  // namespace frostfin

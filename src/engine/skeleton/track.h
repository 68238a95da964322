// One track of a skeleton: the animation that it plays, those that wait, and the cross-fade from the one before.
// It only notes its events; the skeleton raises them.
#pragma once

#include "engine/skeleton/figure.h"

namespace frostfin {

class AnimationTrack {
public:
    AnimationTrack(int index, SkeletonFigure& figure, const Mixes& mixes, std::deque<SpineEvent>& events)
        : pIndex(index), pFigure(figure), pMixes(mixes), pEvents(events) {}

    const BoneAnimation* current() const { return pPlaying ? pPlaying->animation : nullptr; }
    void play(const BoneAnimation& animation, bool loop);
    void enqueue(const BoneAnimation& animation, bool loop, double delay);
    void clear();

    // A frame takes these in turn, each for all tracks.
    void advance(double seconds);
    /// Puts back to rest what earlier animations moved, so that it shows the lower tracks or nothing.
    void releaseReplaced();
    void apply();

private:
    struct Entry {
        const BoneAnimation* animation;
        bool loops;
        double delay = 0;
        double time = 0;
        double eventsUntil = -1;  // the time up to which events have been noted
    };

    void begin(Entry entry);
    void startFade(const BoneAnimation& from, const BoneAnimation& to);
    /// When the playing animation makes way or ends.
    double endTime() const;
    void noteEventsUntil(double time);
    void pose(const BoneAnimation& animation, double time);
    void tint(const BoneAnimation& animation, double progress);
    SpineEvent& note(SpineEvent::Phase phase);

    int pIndex;
    SkeletonFigure& pFigure;
    const Mixes& pMixes;
    std::deque<SpineEvent>& pEvents;

    std::optional<Entry> pPlaying;
    std::deque<Entry> pQueue;
    const BoneAnimation* pShown = nullptr;     // whose pose the figure is in, also after it has ended
    const BoneAnimation* pFinished = nullptr;  // has ended in this frame and still has to show its last pose
    std::vector<const BoneAnimation*> pReplaced;
    std::vector<std::pair<KeyedNumber<Bone>, double>> pFadingFrom;
    double pFadeTime = 0;
};

}  // namespace frostfin

/*
 * Moves one animation track through time and writes its pose into the figure it shares with other
 * tracks. Advancing moves the clock, notes the events it passes and hands over to the queue;
 * releasing then puts bones back to rest, and applying poses and blends them. The order matters,
 * because a fade takes its starting values from the figure while the old pose still stands.
 * Animations are held by pointer and must outlive their use here.
 */
#include "engine/skeleton/track.h"

namespace frostfin {
namespace {

constexpr double kInstant = 1e-6;  // frame times do not add up exactly
constexpr double kNever = std::numeric_limits<double>::infinity();

}  // namespace

void AnimationTrack::play(const BoneAnimation& animation, bool loop) {
    pQueue.clear();
    begin({&animation, loop});
}

// With nothing playing, the entry starts at once and its delay is dropped.
void AnimationTrack::enqueue(const BoneAnimation& animation, bool loop, double delay) {
    if (pPlaying)
        pQueue.push_back({&animation, loop, delay});
    else
        begin({&animation, loop});
}

void AnimationTrack::clear() {
    if (pPlaying) note(SpineEvent::Phase::end);
    pPlaying.reset();
    pQueue.clear();
    pFadingFrom.clear();
}

void AnimationTrack::begin(Entry entry) {
    if (pPlaying) note(SpineEvent::Phase::end);
    // pShown outlives pPlaying, so an animation that starts after a clear still fades from the
    // pose left behind.
    if (pShown) {
        startFade(*pShown, *entry.animation);
        pReplaced.push_back(pShown);
    }
    pPlaying = entry;
    pShown = entry.animation;
    note(SpineEvent::Phase::start);
}

// The fade starts from the pose as it stands, so that one cut short by the next makes no jump.
void AnimationTrack::startFade(const BoneAnimation& from, const BoneAnimation& to) {
    // Holds the channels of both animations besides those of a fade still under way, so that a
    // bone which only the old one moves glides back instead of snapping.
    for (const BoneAnimation* animation : {&from, &to})
        for (const auto& [channel, curve] : animation->motions)
            if (std::ranges::none_of(pFadingFrom,
                                     [wanted = channel](const auto& held) { return held.first == wanted; }))
                pFadingFrom.emplace_back(channel, 0);
    for (auto& [channel, value] : pFadingFrom) value = pFigure.bones[channel.index].*channel.number;
    const auto mix = pMixes.find({from.name, to.name});
    pFadeTime = mix == pMixes.end() ? 0 : mix->second;
}

double AnimationTrack::endTime() const {
    const double duration = pPlaying->animation->duration;
    // The delay counts from the start of the playing animation; one already past means now.
    if (!pQueue.empty() && pQueue.front().delay > 0) return std::max(pQueue.front().delay, pPlaying->time);
    if (!pPlaying->loops) return std::max(duration, pPlaying->time);
    // A loop makes way at the end of its current round: with a duration of 2 and a time of 3.1,
    // that is 4.
    return pQueue.empty() ? kNever : duration * (std::floor((pPlaying->time + kInstant) / duration) + 1);
}

void AnimationTrack::advance(double seconds) {
    while (pPlaying) {
        const double end = endTime(), time = pPlaying->time + seconds;
        // Runs before the new time is stored, since it calls endTime(), which for a loop could
        // otherwise move on to the following round.
        noteEventsUntil(std::min(time, end));
        pPlaying->time = time;
        if (time + kInstant < end) return;

        if (pQueue.empty()) {
            pFinished = current();
            return clear();
        }
        // releaseReplaced() does not reset colours, so the leaving animation sets them for the
        // moment it makes way.
        tint(*current(), end / current()->duration);
        begin(pQueue.front());
        pQueue.pop_front();
        // The next animation gets the rest of the step: with an end of 1, a step of 0.25 from 0.9
        // leaves it 0.15.
        seconds = std::max(time - end, 0.0);
    }
}

void AnimationTrack::noteEventsUntil(double time) {
    const BoneAnimation& animation = *pPlaying->animation;
    // The span excludes its start and includes its end, so that no event is noted twice. The
    // initial -1 makes a key at time 0 due.
    const double from = std::exchange(pPlaying->eventsUntil, time + kInstant), until = pPlaying->eventsUntil;
    const auto isDue = [&](double moment) { return from < moment && moment <= until; };
    const auto loopAt = [&](double moment) {
        return pPlaying->loops ? static_cast<int>(std::max(moment, 0.0) / animation.duration) : 0;
    };

    for (int loop = loopAt(from); loop <= loopAt(until); ++loop) {
        const double start = loop * animation.duration;
        // A round that would begin just as the animation makes way is not entered: with a duration
        // of 1 and an end of 2, a key at 0 is not noted a third time.
        if (loop > 0 && start + kInstant > endTime()) return;
        for (const auto& key : animation.events) {
            if (!isDue(start + key.time)) continue;
            SpineEvent& event = note(SpineEvent::Phase::animationEvent);
            event.eventName = key.name;
            event.eventText = key.text;
        }
        if (isDue(start + animation.duration)) note(SpineEvent::Phase::complete).loopCount = loop + 1;
    }
}

void AnimationTrack::releaseReplaced() {
    const auto rest = [this](KeyedNumber<Bone> channel) {
        pFigure.bones[channel.index].*channel.number = pFigure.data().bones[channel.index].rest.*channel.number;
    };
    // Repeated on each frame of a fade, as apply() blends onto the value it finds and would
    // otherwise build on the last blend.
    for (const auto& [channel, value] : pFadingFrom) rest(channel);
    for (const BoneAnimation* animation : std::exchange(pReplaced, {})) {
        for (const auto& [channel, curve] : animation->motions) rest(channel);
        for (const auto& [slot, keys] : animation->attachments)
            pFigure.slots[slot].attachment = pFigure.data().slots[slot].rest.attachment;
    }
}

void AnimationTrack::apply() {
    if (const BoneAnimation* finished = std::exchange(pFinished, nullptr)) pose(*finished, finished->duration);
    if (!pPlaying) return;
    const BoneAnimation& animation = *pPlaying->animation;
    const double time = pPlaying->time;
    pose(animation, pPlaying->loops ? std::fmod(time, animation.duration) : std::min(time, animation.duration));

    // A fade time of 0 also ends up here, which keeps it out of the division below.
    if (!(time < pFadeTime)) pFadingFrom.clear();
    for (const auto& [channel, from] : pFadingFrom) {
        double& value = pFigure.bones[channel.index].*channel.number;
        const double way = channel.number == &Bone::rotation ? angleDifference(value, from) : from - value;
        // The old value's share shrinks evenly: from 30 to 10, a quarter of the way in, this gives
        // 10 + 20 * 0.75 = 25.
        value += way * (1 - time / pFadeTime);
    }
}

void AnimationTrack::pose(const BoneAnimation& animation, double time) {
    for (const auto& [channel, curve] : animation.motions)
        pFigure.bones[channel.index].*channel.number = curve.at(time / animation.duration);
    tint(animation, time / animation.duration);
    for (const auto& [slot, keys] : animation.attachments) {
        const auto* shown = &pFigure.data().slots[slot].rest.attachment;
        // The last due key in the list wins, so the keys must be in order of time.
        for (const auto& key : keys)
            if (key.time <= time + kInstant) shown = &key.attachment;
        pFigure.slots[slot].attachment = *shown;
    }
}

void AnimationTrack::tint(const BoneAnimation& animation, double progress) {
    for (const auto& [channel, curve] : animation.tints)
        pFigure.slots[channel.index].color.*channel.number = curve.at(progress);
}

SpineEvent& AnimationTrack::note(SpineEvent::Phase phase) {
    SpineEvent& event = pEvents.emplace_back();
    event.phase = phase;
    event.animationName = pPlaying->animation->name;
    event.trackIndex = pIndex;
    return event;
}

}  // namespace frostfin

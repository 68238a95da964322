/*
 * Plays animations on a figure and carries groups along with its bones. Each frame the tracks are
 * advanced and applied to the bones and slots, the world transforms follow, waiting events are
 * raised, and the followers are placed last. Calls that change a track raise waiting events too,
 * once the change is complete. Listeners may therefore call back into the skeleton or remove it.
 */
#include "engine/skeleton/skeleton.h"

#include "engine/display/pace.h"
#include "engine/skeleton/track.h"

namespace frostfin {

// Empty data stands in for null, so the rest of the class can use the figure and its data without
// a check.
Skeleton::Skeleton(std::shared_ptr<const SkeletonData> data)
    : pFigure(std::make_shared<SkeletonFigure>(data ? std::move(data) : std::make_shared<SkeletonData>())) {}

// Defined here because destroying the tracks needs the full AnimationTrack, which the header
// merely declares.
Skeleton::~Skeleton() = default;

void Skeleton::init() {
    insert(pFigure);
    pFrames.everyFrame([this] { update(); });
}

// The order of the names counts: a time from A to B says nothing about B to A. Setting a pair
// again replaces its time.
void Skeleton::setMix(const std::string& from, const std::string& to, double duration) {
    pMixes[{from, to}] = duration;
}

void Skeleton::setAnimation(int track, const std::string& name, bool loop) {
    if (const BoneAnimation* animation = animationToPlay(name, "No existing animation: "))
        trackAt(track).play(*animation, loop);
    dispatchPending();
}

void Skeleton::addAnimation(int track, const std::string& name, bool loop, double delay) {
    if (const BoneAnimation* animation = animationToPlay(name, "[WARNING] - Animation not found: "))
        trackAt(track).enqueue(*animation, loop, delay);
    dispatchPending();
}

void Skeleton::clearTrack(int track) {
    // A number that has no track yet is given an empty one.
    trackAt(track).clear();
    dispatchPending();
}

bool Skeleton::findAnimation(const std::string& name) const {
    return pFigure->data().animations.contains(name);
}

std::optional<double> Skeleton::getAnimationDuration(const std::string& name) const {
    if (!findAnimation(name)) return {};
    return pFigure->data().animations.at(name).duration;
}

std::optional<std::string> Skeleton::getCurrentAnimation(int track) const {
    const auto found = pTracks.find(track);
    // Looks the track up without trackAt, so that asking creates nothing.
    if (found == pTracks.end() || !found->second->current()) return {};
    return found->second->current()->name;
}

void Skeleton::setToSetupPose() {
    pFigure->restBones();
    pFigure->restSlots();
}

void Skeleton::updateWorldTransform() {
    pFigure->updateWorldTransform();
}

void Skeleton::setSkin(const std::string& name) {
    // A new skin also puts the slots back to rest, which undoes attachments and colours set
    // before. An unknown skin leaves both as they were.
    if (pFigure->wear(name))
        pFigure->restSlots();
    else if (!isRemoved())
        reportFault(Fault::Kind::badContent, "No existing skin: " + name);
}

void Skeleton::setAttachment(const std::string& slot, const std::optional<std::string>& attachment) {
    if (Slot* found = findSlot(slot)) found->attachment = attachment;
}

// After writing to the bone, call updateWorldTransform to have the figure follow.
Bone* Skeleton::findBone(const std::string& name) {
    const auto index = pFigure->data().boneIndex(name);
    return index ? &pFigure->bones[*index] : nullptr;
}

Slot* Skeleton::findSlot(const std::string& name) {
    const auto index = pFigure->data().slotIndex(name);
    return index ? &pFigure->slots[*index] : nullptr;
}

const SkinnedMesh* Skeleton::getAttachment(const std::string& slot, const std::string& attachment) const {
    const auto index = pFigure->data().slotIndex(slot);
    return index ? pFigure->meshOf(*index, attachment) : nullptr;
}

std::optional<Rect> Skeleton::getBounds() const {
    return pFigure->localBounds();
}

std::optional<Transform> Skeleton::boneMotion(const std::string& bone) const {
    const auto index = pFigure->data().boneIndex(bone);
    if (!index) return {};
    return motionOf(*index);
}

// Read from right to left: a point of the parent goes into the figure as it was placed, from there
// into the bone at rest, then out again through the bone and the skeleton as they are now. With
// the skeleton at x 50 and a bone moved from 100 to 130, the point 150 becomes 100, 0, 130 and at
// last 180.
Transform Skeleton::motionOf(std::size_t bone, const std::optional<Transform>& placedAtRest) const {
    const Transform placed = toParent() * pFigure->toParent();
    return placed * pFigure->bones[bone].world * pFigure->restWorld(bone).inverse() *
           placedAtRest.value_or(placed).inverse();
}

Ref<Group> Skeleton::follow(const std::string& bone) {
    const Ref<Group> home = parent();
    const auto index = pFigure->data().boneIndex(bone);
    if (!home || !index) return {};
    const Ref<Group> outer = newGroup(home);
    const auto& siblings = home->children();
    // Above the skeleton and the followers made before, beneath what was put into the parent after it.
    const auto above = std::ranges::find(siblings, Ref<DisplayObject>(self()));
    // With the skeleton at index 2 and one follower made before, the new one goes to 2 + 1 + 1 =
    // 4.
    home->insertAt(static_cast<std::size_t>(above - siblings.begin()) + 1 + pFollowers.size(), outer);
    pFollowers.push_back({outer, newGroup(outer), *index, toParent() * pFigure->toParent()});
    // Placed at once, so that it is right even before the next frame.
    placeFollowers();
    return pFollowers.back().inner;
}

void Skeleton::pause() {
    pIsPaused = true;
}

void Skeleton::resume() {
    pIsPaused = false;
}

Handle Skeleton::onSpine(std::function<void(const SpineEvent&)> listener) {
    // Another kind of event sent under the same name is passed over.
    return addEventListener(SpineEvent().name, [listener = std::move(listener)](const Event& event) {
        if (const auto* own = dynamic_cast<const SpineEvent*>(&event)) listener(*own);
    });
}

void Skeleton::release() {
    // The outer groups belong to the parent, so they must be removed by hand. The list is emptied
    // first, so that nothing called meanwhile finds them in it.
    for (const Follower& follower : std::exchange(pFollowers, {})) follower.outer->removeSelf();
    pFrames.endLifetime();
    pTracks.clear();
    pPending.clear();
}

// Null means that there is nothing to play: silently once the skeleton is removed, with a report
// when the name is unknown. The animation belongs to the figure's data.
const BoneAnimation* Skeleton::animationToPlay(const std::string& name, const char* complaint) const {
    if (isRemoved()) return nullptr;
    if (findAnimation(name)) return &pFigure->data().animations.at(name);
    reportFault(Fault::Kind::missingAnimation, complaint + name);
    return nullptr;
}

AnimationTrack& Skeleton::trackAt(int index) {
    auto& track = pTracks[index];
    if (!track) track = std::make_unique<AnimationTrack>(index, *pFigure, pMixes, pPending);
    return *track;
}

void Skeleton::update() {
    pose();
    placeFollowers();
}

void Skeleton::pose() {
    const bool hasRun = std::exchange(pRanLastFrame, !pIsPaused);
    if (pIsPaused || std::ranges::none_of(pTracks, [](const auto& entry) { return entry.second->current(); })) {
        pFramesOwed = 0;
        return;
    }
    // The first frame after a pause owes nothing, so it poses at once without a jump in time.
    // Later frames add up until one is due: after two skipped frames the third owes 3, and the
    // tracks advance by 3 / kFramesPerSecond seconds.
    pFramesOwed = hasRun ? pFramesOwed + 1 : 0;
    if (pFramesOwed && !isPacedFrame(posesEvery)) return;
    const double seconds = static_cast<double>(std::exchange(pFramesOwed, 0)) / kFramesPerSecond;
    // Each step is finished for every track before the next begins, in ascending order of track
    // number. The transforms come after the last apply, and the events after them, so that
    // listeners meet a complete pose.
    for (const auto& [index, track] : pTracks) track->advance(seconds);
    for (const auto& [index, track] : pTracks) track->releaseReplaced();
    for (const auto& [index, track] : pTracks) track->apply();
    pFigure->updateWorldTransform();
    dispatchPending();
}

// Every frame, and not only at a new pose, since the skeleton itself may have been moved.
void Skeleton::placeFollowers() {
    if (isRemoved()) return;
    // Removing the inner group takes its outer one along, and a follower whose outer group is gone
    // is forgotten.
    std::erase_if(pFollowers, [](const Follower& follower) {
        if (follower.inner->isRemoved()) follower.outer->removeSelf();
        return follower.outer->isRemoved();
    });
    for (const auto& [outer, inner, bone, placed] : pFollowers) {
        // A bone under a parent that scales unevenly also shears what it carries. No one group shears, but any
        // motion is a turn, an uneven scale and another turn (its singular values): the outer group takes the
        // first two and the inner one the last.
        const Transform m = motionOf(bone, placed);
        // q + r and q - r are the two scales; the second is negative for a mirrored motion. With a
        // = 3, d = 1 and no b or c, e is 2 and f is 1, which gives scales 3 and 1 and no turn. A
        // plain turn by 90 degrees has r = 0, and each group takes 45.
        const double e = (m.a + m.d) / 2, f = (m.a - m.d) / 2, g = (m.b + m.c) / 2, h = (m.b - m.c) / 2;
        const double q = std::hypot(e, h), r = std::hypot(f, g);
        const double first = std::atan2(g, f), second = std::atan2(h, e);
        outer->setPosition({m.tx, m.ty});
        outer->rotation = toDegrees((second + first) / 2);
        outer->xScale = q + r;
        outer->yScale = q - r;
        inner->rotation = toDegrees((second - first) / 2);
    }
}

void Skeleton::dispatchPending() {
    // Keeps the skeleton alive should a listener let go of the last other handle.
    const auto kept = self();
    while (!pPending.empty()) {
        // Taken off the queue before it is raised, since a listener that starts an animation comes
        // back into this loop and would otherwise raise it again.
        const SpineEvent event = std::move(pPending.front());
        pPending.pop_front();
        dispatchEvent(event);
    }
}

}  // namespace frostfin

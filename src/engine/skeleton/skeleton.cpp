#include "engine/skeleton/skeleton.h"

#include "engine/display/pace.h"
#include "engine/skeleton/track.h"

namespace frostfin {

Skeleton::Skeleton(std::shared_ptr<const SkeletonData> data)
    : pFigure(std::make_shared<SkeletonFigure>(data ? std::move(data) : std::make_shared<SkeletonData>())) {}

Skeleton::~Skeleton() = default;

void Skeleton::init() {
    insert(pFigure);
    pFrames.everyFrame([this] { update(); });
}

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
    if (pFigure->wear(name))
        pFigure->restSlots();
    else if (!isRemoved())
        reportFault(Fault::Kind::badContent, "No existing skin: " + name);
}

void Skeleton::setAttachment(const std::string& slot, const std::optional<std::string>& attachment) {
    if (Slot* found = findSlot(slot)) found->attachment = attachment;
}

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

void Skeleton::pause() {
    pIsPaused = true;
}

void Skeleton::resume() {
    pIsPaused = false;
}

Handle Skeleton::onSpine(std::function<void(const SpineEvent&)> listener) {
    return addEventListener(SpineEvent().name, [listener = std::move(listener)](const Event& event) {
        if (const auto* own = dynamic_cast<const SpineEvent*>(&event)) listener(*own);
    });
}

void Skeleton::release() {
    pFrames.endLifetime();
    pTracks.clear();
    pPending.clear();
}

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
    const bool hasRun = std::exchange(pRanLastFrame, !pIsPaused);
    if (pIsPaused || std::ranges::none_of(pTracks, [](const auto& entry) { return entry.second->current(); })) {
        pFramesOwed = 0;
        return;
    }
    pFramesOwed = hasRun ? pFramesOwed + 1 : 0;
    if (pFramesOwed && !isPacedFrame(posesEvery)) return;
    const double seconds = static_cast<double>(std::exchange(pFramesOwed, 0)) / kFramesPerSecond;
    for (const auto& [index, track] : pTracks) track->advance(seconds);
    for (const auto& [index, track] : pTracks) track->releaseReplaced();
    for (const auto& [index, track] : pTracks) track->apply();
    pFigure->updateWorldTransform();
    dispatchPending();
}

void Skeleton::dispatchPending() {
    const auto kept = self();
    while (!pPending.empty()) {
        const SpineEvent event = std::move(pPending.front());
        pPending.pop_front();
        dispatchEvent(event);
    }
}

}  // namespace frostfin

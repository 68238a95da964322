// Skeletal animation: a group that draws posed bones and slots and plays animations on numbered tracks.
// It steps itself once a frame and has true posed bounds from its creation on.
#pragma once

#include <deque>
#include <map>

#include "engine/display/displayobject.h"

namespace frostfin {

class SkeletonFigure;
class AnimationTrack;
struct BoneAnimation;
struct SkeletonData;
struct SkinnedMesh;

/// Shared by path. Null, and reported, when a file is missing or corrupt.
std::shared_ptr<const SkeletonData> loadSkeletonData(const std::string& skeletonFile, const std::string& atlasFile,
                                                     const std::string& imagesPath);

/// Reads what `loadSkeletonData` reads, a part at each call, so that a screen can ready its next skeleton over a few
/// frames of which none pays for it all. The first reads the text and has it parsed on a thread of its own; the
/// next reads the parsed text into the data, waiting for the parse if it has not ended; the last has what was
/// parsed let go on another thread, which is as dear as parsing it. The parts and their faults come in the same
/// frames however fast those threads run. From the second part on, `loadSkeletonData` shares what it has read.
class SkeletonReading {
public:
    SkeletonReading(std::string skeletonFile, std::string atlasFile, std::string imagesPath);
    ~SkeletonReading();

    /// Does the next part. True once none is left; the data is then whatever the files gave.
    bool advance();
    bool isDone() const { return pPart == Part::done; }
    /// Does what is left at once.
    const std::shared_ptr<const SkeletonData>& finish();
    /// Null until it is read, and for files that cannot be.
    const std::shared_ptr<const SkeletonData>& data() const { return pData; }

private:
    enum class Part { parse, read, letGo, done };
    struct Parsed;

    std::string pSkeletonFile, pAtlasFile, pImagesPath;
    Part pPart = Part::parse;
    std::unique_ptr<Parsed> pParsed;
    std::shared_ptr<const SkeletonData> pData;
};

struct SpineEvent : Event {
    enum class Phase { start, end, complete, animationEvent };
    SpineEvent() : Event("spine") {}

    Phase phase = Phase::start;
    std::string animationName;
    int trackIndex = 0;
    int loopCount = 0;
    std::string eventName, eventText;  // of an animationEvent
};

struct Bone {
    double x = 0, y = 0, rotation = 0, xScale = 1, yScale = 1;
    Transform world;  // from the bone to the skeleton's local coordinates
};

struct Slot {
    Color color;  // stays as set, unless an animation keys it
    std::optional<std::string> attachment;
};

/// Cross-fade times in seconds, by the names of the two animations.
using Mixes = std::map<std::pair<std::string, std::string>, double>;

class Skeleton : public Group {
public:
    /// Without data it shows nothing and has no animations. What is inserted at index 0 lies behind the figure.
    explicit Skeleton(std::shared_ptr<const SkeletonData> data);
    ~Skeleton() override;
    void init();

    /// Times are in seconds. An unknown animation is reported and changes nothing.
    void setMix(const std::string& from, const std::string& to, double duration);
    void setAnimation(int track, const std::string& name, bool loop);
    /// Starts `delay` after the start of the one before it or, with a delay of 0 or less, when that one ends.
    void addAnimation(int track, const std::string& name, bool loop, double delay = 0);
    void clearTrack(int track);
    bool findAnimation(const std::string& name) const;
    std::optional<double> getAnimationDuration(const std::string& name) const;
    /// Absent once a non-looping animation has ended. Its last pose stays until another animation moves those bones
    /// or the next one on its track begins.
    std::optional<std::string> getCurrentAnimation(int track = 0) const;

    void setToSetupPose();
    void updateWorldTransform();
    void setSkin(const std::string& name);
    void setAttachment(const std::string& slot, const std::optional<std::string>& attachment);
    /// Null when there is none. Valid as long as a handle to the skeleton is.
    Bone* findBone(const std::string& name);
    Slot* findSlot(const std::string& name);
    /// From the skin that is worn, or else from the default one.
    const SkinnedMesh* getAttachment(const std::string& slot, const std::string& attachment) const;
    const Ref<SkeletonFigure>& getSkeleton() const { return pFigure; }
    /// Of the posed figure alone, without what else was put into the group. Absent while it shows nothing.
    std::optional<Rect> getBounds() const;
    /// How the bone has moved from its rest pose, in the coordinates of the skeleton's parent: what lay on the bone at
    /// rest at a point lies at the image of that point now. Absent for a bone that it does not have.
    std::optional<Transform> boneMotion(const std::string& bone) const;
    /// A group in the skeleton's parent, just above the skeleton, that moves with the bone at every pose: what is put
    /// into it where it lies on the figure at rest, as the skeleton stands now, stays on that part of the figure, even
    /// when the skeleton is moved. It goes with the skeleton. Null for a bone that it does not have, and while the
    /// skeleton has no parent.
    Ref<Group> follow(const std::string& bone);

    void pause();
    void resume();
    Handle onSpine(std::function<void(const SpineEvent&)> listener);

    /// Frames between the poses that are shown, for idle motion that needs few. The animations keep their time,
    /// and their events come at the next pose.
    int posesEvery = 1;

protected:
    void release() override;

private:
    const BoneAnimation* animationToPlay(const std::string& name, const char* complaint) const;
    AnimationTrack& trackAt(int index);
    void update();
    void pose();
    void placeFollowers();
    /// Into the parent's coordinates, from those in which the skeleton stood as given (by default, as it stands now).
    Transform motionOf(std::size_t bone, const std::optional<Transform>& placedAtRest = {}) const;
    void dispatchPending();

    Ref<SkeletonFigure> pFigure;
    std::map<int, std::unique_ptr<AnimationTrack>> pTracks;
    Mixes pMixes;
    std::deque<SpineEvent> pPending;  // raised only between changes, so that a listener may do anything
    struct Follower {
        Ref<Group> outer, inner;  // the one in the parent, and the one given out
        std::size_t bone;
        Transform placed;  // the skeleton's, in its parent, when the follower was made
    };
    std::vector<Follower> pFollowers;
    Owner pFrames;
    bool pIsPaused = false;
    bool pRanLastFrame = false;
    int pFramesOwed = 0;  // that the tracks have not yet been advanced by
};

}  // namespace frostfin

// Makes the app's skeletal animations: the engine's skeleton, placed, skinned, and playing the sounds
// that its animations key as "playFX".
#pragma once

#include "engine/skeleton/skeleton.h"

namespace frostfin {

using SpineDisplayObject = Skeleton;

struct SpineOptions {
    std::string skeletonFile;
    std::optional<std::string> atlasFile;   // default: the skeleton's file, ending in ".atlas"
    std::optional<std::string> imagesPath;  // default: the skeleton's folder
    Point position;
    std::optional<std::string> skin;
};

/// Empty, and reported, when a file cannot be read.
Ref<SpineDisplayObject> newSpineObject(const Ref<Group>& parent, const SpineOptions& options);
/// Reads the rig that `newSpineObject` would load with these options, a part at each `advance`, so that it is
/// read over a few frames before it is made; while the reading lives, making it shares what was read.
std::unique_ptr<SkeletonReading> readSpineAhead(const SpineOptions& options);

}  // namespace frostfin

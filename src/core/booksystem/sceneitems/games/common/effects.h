// Small flourishes that many games share. Each belongs to the owner that is given, a game or a scene, so that it ends
// with that game's play; and it cleans up after itself.
#pragma once

#include "engine/display/displayobject.h"

namespace frostfin {

/// As good as nothing, for a scale: an object at exactly 0 could not be told where a point lies in it.
inline constexpr double kTinyScale = 0.00001;

/// Ends the object's tweens, sets it to `fromScale` and lets it spring to `toScale`.
Handle popIn(Owner& owner, const Ref<DisplayObject>& object, double fromScale = kTinyScale, Millis time = 700ms,
             double toScale = 1);

/// Runs the tween, then removes the object. Cut short with its owner, the object stays where the tween left it.
void tweenAndRemove(Owner& owner, const Ref<DisplayObject>& object, TweenTo to);

/// The whole screen flares up red, to say "ouch", and fades again. `then` runs when it is over.
void redFlash(Owner& owner, const Ref<Group>& parent, double peakAlpha, Millis fade, std::function<void()> then = {});

/// A burst of "resource/particles/<name>.json".
void burst(const Ref<Group>& parent, Point position, const std::string& name);
inline void starBurst(const Ref<Group>& parent, Point position) {
    burst(parent, position, "stars");
}

}  // namespace frostfin

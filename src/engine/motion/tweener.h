// Runs the tweens. The engine drives it; everyone else reaches it through Owner and the functions in tween.h.
#pragma once

#include <vector>

#include "engine/base/joblist.h"
#include "engine/motion/tween.h"

namespace frostfin {

class Tweener {
public:
    using Filter = std::function<bool(const Ref<DisplayObject>& target, const std::string& tag)>;

    Handle start(const Lifetime& owner, const Ref<DisplayObject>& target, std::vector<TweenedNumber> numbers,
                 TweenTo how);
    void cancelIf(const Filter& matches);

    void step();
    void clear();

private:
    class Tween;

    JobList<Tween> pTweens;
};

Tweener& tweener();

/// The properties of the object for which `to` names an end value.
std::vector<TweenedNumber> tweenedProperties(DisplayObject& object, const TweenTo& to);

}  // namespace frostfin

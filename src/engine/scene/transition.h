// The effect that leads from one view to another. It keeps its own time, so no cancelling of tweens can stop it.
#pragma once

#include "engine/display/displayobject.h"

namespace frostfin {

enum class Effect { none, fade, crossFade, slideLeft, slideRight, slideUp, slideDown };

class Transition {
public:
    /// Either view may be empty. A fade darkens and clears the curtain, which lies above both.
    Transition(Effect effect, Millis time, Ref<Group> from, Ref<Group> to, Ref<DisplayObject> curtain);

    /// Puts the views as they are at this moment. At the end both are back in place, and the old one is hidden.
    void show() const;
    bool isOver() const { return hasCome(pEnd); }
    void skipToEnd();

private:
    void showFade(double progress) const;
    void showCrossFade(double progress) const;
    void showSlide(Point direction, double progress) const;

    Effect pEffect;
    Millis pDuration, pEnd;
    Ref<Group> pFrom, pTo;
    Ref<DisplayObject> pCurtain;
};

}  // namespace frostfin

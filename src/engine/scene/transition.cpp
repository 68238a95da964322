#include "engine/scene/transition.h"

#include "engine/display/screen.h"

namespace frostfin {

Transition::Transition(Effect effect, Millis time, Ref<Group> from, Ref<Group> to, Ref<DisplayObject> curtain)
    : pEffect(effect),
      pDuration(effect == Effect::none ? 0ms : time),
      pEnd(now() + pDuration),
      pFrom(std::move(from)),
      pTo(std::move(to)),
      pCurtain(std::move(curtain)) {
    if (effect != Effect::fade) return;
    pDuration += time;
    if (pFrom) {
        pEnd += time;
        return;
    }
    // With nothing to fade out, a fade starts at its middle, the curtain closed. That is the app's first scene, which
    // begins before the first step: the first frame, a step later, shows the closed curtain still, so that nothing
    // beneath it has to be decoded or drawn before the window shows something.
    pEnd += kFrameTime;
}

void Transition::skipToEnd() {
    pEnd = now();
    show();
}

void Transition::show() const {
    const double progress = isOver() ? 1 : 1 - (pEnd - now()) / pDuration;
    if (pFrom) pFrom->isVisible = progress < 1;
    if (pTo) pTo->isVisible = true;
    switch (pEffect) {
        case Effect::none: break;
        case Effect::fade: showFade(progress); break;
        case Effect::crossFade: showCrossFade(progress); break;
        case Effect::slideLeft: showSlide({-1, 0}, progress); break;
        case Effect::slideRight: showSlide({1, 0}, progress); break;
        case Effect::slideUp: showSlide({0, -1}, progress); break;
        case Effect::slideDown: showSlide({0, 1}, progress); break;
    }
}

// Fading the views themselves would let their layers shine through one another.
void Transition::showFade(double progress) const {
    pCurtain->alpha = easing::continuousLoop(progress);
    if (pFrom) pFrom->isVisible = progress < 0.5;
    if (pTo) pTo->isVisible = progress >= 0.5;
}

void Transition::showCrossFade(double progress) const {
    if (pTo)
        pTo->alpha = progress;
    else if (pFrom)
        pFrom->alpha = 1 - progress;
}

void Transition::showSlide(Point direction, double progress) const {
    const Point way{direction.x * screen().content.width, direction.y * screen().content.height};
    const double covered = easing::outQuad(progress);
    if (pFrom) pFrom->setPosition(progress < 1 ? way * covered : Point{});
    if (pTo) pTo->setPosition(way * (covered - 1));
}

}  // namespace frostfin

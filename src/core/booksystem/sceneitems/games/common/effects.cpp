#include "core/booksystem/sceneitems/games/common/effects.h"

#include "engine/display/screen.h"
#include "engine/display/shapes.h"
#include "engine/particles/emitter.h"

namespace frostfin {

Handle popIn(const Ref<DisplayObject>& object, double fromScale, Millis time, double toScale) {
    cancelTweens(object);
    object->setScale(fromScale);
    return object->animate({.scale = toScale, .time = time, .easing = easing::outElastic});
}

void tweenAndRemove(const Ref<DisplayObject>& object, TweenTo to) {
    to.onComplete = [object, then = std::move(to.onComplete)] {
        object->removeSelf();
        if (then) then();
    };
    object->animate(std::move(to));
}

void redFlash(const Ref<Group>& parent, double peakAlpha, Millis fade, std::function<void()> then) {
    constexpr Millis kFlare = 50ms;
    const Ref<Shape> flash = newRect(parent, parent->toContent().inverse()(screen().area()), {1, 0, 0});
    flash->blendMode = BlendMode::add;
    flash->alpha = 0;
    flash->animate({.alpha = peakAlpha, .time = kFlare});
    tweenAndRemove(flash, {.alpha = 0, .time = fade, .delay = kFlare, .onComplete = std::move(then)});
}

void burst(const Ref<Group>& parent, Point position, const std::string& name) {
    newEmitter(parent, "resource/particles/" + name + ".json", position);
}

}  // namespace frostfin

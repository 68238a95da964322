/*
 * Builds short effects out of tweens that run on the given owner, and particle bursts from a named
 * file. redFlash() ends through tweenAndRemove(), so its rectangle goes away by itself.
 */
#include "core/booksystem/sceneitems/games/common/effects.h"

#include "engine/display/screen.h"
#include "engine/display/shapes.h"
#include "engine/particles/emitter.h"

namespace frostfin {

Handle popIn(Owner& owner, const Ref<DisplayObject>& object, double fromScale, Millis time, double toScale) {
    // A tween still running on the object would otherwise go on changing the scale that is set
    // next.
    cancelTweens(object);
    object->setScale(fromScale);
    return owner.tween(object, {.scale = toScale, .time = time, .easing = easing::outElastic});
}

void tweenAndRemove(Owner& owner, const Ref<DisplayObject>& object, TweenTo to) {
    // The object is removed before the caller's own onComplete runs, so that callback already
    // finds it gone.
    to.onComplete = [object, then = std::move(to.onComplete)] {
        object->removeSelf();
        if (then) then();
    };
    owner.tween(object, std::move(to));
}

void redFlash(Owner& owner, const Ref<Group>& parent, double peakAlpha, Millis fade, std::function<void()> then) {
    constexpr Millis kFlare = 50ms;
    // The screen's area is in content coordinates; the inverse turns it into the parent's, so the
    // flash covers the screen wherever the parent stands.
    const Ref<Shape> flash = newRect(parent, parent->toContent().inverse()(screen().area()), {1, 0, 0});
    flash->blendMode = BlendMode::add;
    flash->alpha = 0;
    owner.tween(flash, {.alpha = peakAlpha, .time = kFlare});
    tweenAndRemove(owner, flash, {.alpha = 0, .time = fade, .delay = kFlare, .onComplete = std::move(then)});
}

void burst(const Ref<Group>& parent, Point position, const std::string& name) {
    newEmitter(parent, "resource/particles/" + name + ".json", position);
}

}  // namespace frostfin

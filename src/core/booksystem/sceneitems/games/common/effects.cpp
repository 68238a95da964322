#include "core/booksystem/sceneitems/games/common/effects.h"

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

void burst(const Ref<Group>& parent, Point position, const std::string& name) {
    newEmitter(parent, "resource/particles/" + name + ".json", position);
}

}  // namespace frostfin

/*
 * Runs the press gesture as a function object that sees each touch: the beginning takes the focus
 * and squashes, the release springs back and sets off the action. The listener keeps the options
 * and the handle of the pending action between touches.
 */
#include "core/libs/pressandspring.h"

#include "engine/input/input.h"

namespace frostfin {
namespace {

constexpr double kSquashedWidth = 0.8, kSquashedHeight = 0.7;

class PressListener {
public:
    explicit PressListener(PressOptions options) : pOptions(std::move(options)) {}

    bool operator()(const Touch& touch) {
        // The focus ties a release to an accepted press. A refused press takes none here, so its
        // release passes without spring or sound.
        if (touch.began() && (!pOptions.isEnabled || pOptions.isEnabled())) press(touch);
        if (touch.released() && touch.focused) release(touch);
        return true;
    }

private:
    void press(const Touch& touch) {
        input().setFocus(touch.target, touch);
        // With a delay of 500 ms, a new press 300 ms after the release still stops the action.
        pPendingAction.cancel();
        squash(squashed(touch), pOptions.restingScale);
        if (pOptions.onPress) pOptions.onPress();
    }

    void release(const Touch& touch) {
        input().releaseFocus(touch);
        if (!pOptions.silent) playTapSound();
        springBack(squashed(touch), pOptions.time, pOptions.restingScale);
        pPendingAction.cancel();
        // The timer belongs to the object that was touched, even if another one is squashed, and
        // ends with it.
        if (pOptions.action) pPendingAction = touch.target->after(pOptions.delay, pOptions.action);
        // Last, so the callback may replace the spring with a tween of its own, as the options
        // menu's slides do.
        if (pOptions.onRelease) pOptions.onRelease();
    }

    const Ref<DisplayObject>& squashed(const Touch& touch) const {
        return pOptions.squashed ? pOptions.squashed : touch.target;
    }

    PressOptions pOptions;
    Handle pPendingAction;
};

}  // namespace

void squash(const Ref<DisplayObject>& object, double restingScale) {
    // A spring that is still running would overwrite the squashed scale.
    cancelTweens(object);
    object->xScale = kSquashedWidth * restingScale;
    object->yScale = kSquashedHeight * restingScale;
}

Handle springBack(const Ref<DisplayObject>& object, Millis time, double restingScale, std::function<void()> onSprung) {
    return object->animate(
        {.scale = restingScale, .time = time, .easing = easing::outElastic, .onComplete = std::move(onSprung)});
}

void playTapSound() {
    audio().play(gSoundHandlers.tap);
}

Handle pressAndSpring(const Ref<DisplayObject>& object, PressOptions options) {
    if (!options.squashed) options.squashed = object;  // not whatever part of it the finger lands on
    return object->onTouch(pressListener(std::move(options)));
}

// If the options name no object to squash, each touch squashes its own target.
std::function<bool(const Touch&)> pressListener(PressOptions options) {
    return PressListener(std::move(options));
}

}  // namespace frostfin

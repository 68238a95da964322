/*
 * Starts each kind of job with this owner's lifetime, so that ending or restarting that lifetime
 * reaches timers and frame listeners alike.
 */
#include "engine/base/owner.h"

#include "engine/base/scheduler.h"
#include "engine/motion/tweener.h"

namespace frostfin {

Handle Owner::after(Millis delay, Callback callback) {
    return every(delay, std::move(callback), 1);
}

Handle Owner::every(Millis period, Callback callback, int count) {
    return scheduler().addTimer(pLifetime, period, count, std::move(callback));
}

Handle Owner::everyFrame(Callback callback) {
    return listen(scheduler().frames, std::move(callback));
}

Handle Owner::tween(const Ref<DisplayObject>& target, TweenTo to) {
    // An empty target throws here, before anything starts. The numbers are taken from `to` first,
    // because the next line moves it away.
    auto numbers = tweenedProperties(*target, to);
    return tweener().start(pLifetime, target, std::move(numbers), std::move(to));
}

Handle Owner::tweenNumber(const Ref<DisplayObject>& target, TweenedNumber number, TweenTo how) {
    return tweener().start(pLifetime, target, {std::move(number)}, std::move(how));
}

}  // namespace frostfin

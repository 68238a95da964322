// The base of everything that starts timers, tweens and listeners: games, items, scenes, display objects.
// Nothing that an owner started runs after the owner is gone, so its callbacks may capture `this`.
#pragma once

#include <functional>

#include "engine/base/lifetime.h"
#include "engine/base/ref.h"
#include "engine/base/signal.h"
#include "engine/base/time.h"
#include "engine/motion/tween.h"

namespace frostfin {

class Owner {
public:
    using Callback = std::function<void()>;

    virtual ~Owner() = default;

    Handle after(Millis delay, Callback callback);
    /// Fires `count` times, or until cancelled.
    Handle every(Millis period, Callback callback, int count = kForever);
    Handle everyFrame(Callback callback);

    /// Ends with this owner or with the target, whichever goes first. An empty target throws.
    Handle tween(const Ref<DisplayObject>& target, TweenTo to);
    /// Tweens any number that belongs to `target`, such as a stroke width or a slot's alpha.
    /// Only the timing, tag and callbacks of `how` are read.
    Handle tweenNumber(const Ref<DisplayObject>& target, TweenedNumber number, TweenTo how);

    template <class Signature>
    Handle listen(Signal<Signature>& signal, typename Signal<Signature>::Listener listener) {
        return signal.connect(pLifetime, std::move(listener));
    }

    /// Cancels all that was started through the functions above; the owner can then start more.
    /// An Owner member thus groups the callbacks of one round or one phase.
    void cancelOwned() { pLifetime.restart(); }
    /// Cancels all, for good: whatever is started later never runs.
    void endLifetime() { pLifetime.end(); }
    const Lifetime& lifetime() const { return pLifetime; }

private:
    Lifetime pLifetime;
};

/// Keeps an object's memory until the current frame is over, so that it can be dropped inside its own callback.
void freeLater(std::shared_ptr<void> object);

}  // namespace frostfin

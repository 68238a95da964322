/*
 * Wraps listeners and drag rules so that each asks the gate when the child acts, not when it is
 * bound. Handlers are tied to the lifetime of whatever binder() returns at that moment, and they
 * capture the gate itself, so it must outlive them. Each binding keeps its own spent flag.
 */
#include "core/inputgate.h"

#include <set>

namespace frostfin {

Handle InputGate::onTap(const Ref<DisplayObject>& object, Owner::Callback action, Answering how) {
    return object->onTap(binder().lifetime(),
                         [this, action = std::move(action), how, spent = false](const Tap&) mutable {
                             // A tap refused because input is closed does not use up a once
                             // binding, as the flag is set only after this test.
                             if (spent || (!how.whileClosed && !isInputOpen())) return true;
                             spent = how.once;
                             action();
                             return true;
                         });
}

Handle InputGate::onTouch(const Ref<DisplayObject>& object, std::function<bool(const Touch&)> listener, Answering how) {
    return object->onTouch(binder().lifetime(), [this, listener = std::move(listener), how, spent = false,
                                                 fingers = std::set<int>()](const Touch& touch) mutable {
        const bool isOpen = how.whileClosed || isInputOpen();
        if (touch.began()) {
            if (spent || !isOpen) return true;
            spent = how.once;
            // Remembers fingers that came down while allowed: if finger 3 lands and the gate then
            // closes, its moves and release still reach the listener.
            fingers.insert(touch.id);
        } else if (touch.phase != TouchPhase::cancelled && !touch.focused && !fingers.contains(touch.id) && !isOpen) {
            return false;  // a finger that slid onto it, or was lifted over it, while input was closed passes on
        }
        if (touch.released()) fingers.erase(touch.id);
        return listener(touch);
    });
}

Ref<Drag> InputGate::makeDraggable(const Ref<DisplayObject>& piece, DragRules rules) {
    return frostfin::makeDraggable(piece, gated(std::move(rules)));
}

DragRules InputGate::gated(DragRules rules) {
    // Both tests must pass; a piece without a rule of its own depends on the gate alone.
    rules.isOpen = [this, own = std::move(rules.isOpen)] { return isInputOpen() && (!own || own()); };
    if (!rules.owner) rules.owner = &binder();
    return rules;
}

Owner::Callback InputGate::reopenInput() {
    return [this] { openInput(); };
}

std::function<bool()> InputGate::whileInputOpen() {
    return [this] { return isInputOpen(); };
}

}  // namespace frostfin

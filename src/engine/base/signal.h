// A list of listeners. Any of them may add or cancel listeners, or destroy the signal, while it is called.
#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "engine/base/lifetime.h"
#include "engine/base/log.h"

namespace frostfin {

template <class Signature>
class Signal;

/// With a bool result, a listener returns true to consume the event; the others on this signal still hear it.
template <class Result, class... Args>
class Signal<Result(Args...)> {
public:
    using Listener = std::function<Result(Args...)>;

    Handle connect(const Lifetime& owner, Listener listener) {
        sweep();
        return Handle(pSlots.emplace_back(std::make_shared<Slot>(owner.token(), std::move(listener))));
    }

    /// Calls the listeners that were there at the start, in order. Returns whether one consumed the event.
    bool emit(Args... args) {
        sweep();
        bool consumed = false;
        for (const auto& slot : Slots(pSlots)) {
            if (!slot->isActive()) continue;
            guarded([&] {
                if constexpr (std::is_void_v<Result>)
                    slot->listener(args...);
                else
                    consumed |= slot->listener(args...);
            });
        }
        return consumed;
    }

    bool hasListeners() const {
        for (const auto& slot : pSlots)
            if (slot->isActive()) return true;
        return false;
    }

    void clear() {
        for (const auto& slot : std::exchange(pSlots, {})) slot->finish();
    }

private:
    struct Slot : Job {
        Slot(Lifetime::Token token, Listener callback) : Job(std::move(token)), listener(std::move(callback)) {}
        Listener listener;
    };
    using Slots = std::vector<std::shared_ptr<Slot>>;

    void sweep() {
        std::erase_if(pSlots, [](const auto& slot) { return !slot->isActive(); });
    }

    Slots pSlots;
};

}  // namespace frostfin

// For pictures that answer a plain tap, without the squash of a button.
#pragma once

#include "engine/display/displayobject.h"

namespace frostfin {

/// Consumes the object's taps.
inline Handle whenTapped(const Ref<DisplayObject>& object, Owner::Callback action) {
    return object->onTap([action = std::move(action)](const Tap&) {
        action();
        return true;
    });
}

}  // namespace frostfin

// For an overlay that must not be closed at some moment, such as when the child has just paid for something.
// The back button and the device's back key both ask it first.
#pragma once

#include "engine/scene/scene.h"

namespace frostfin {

class BackGuard {
public:
    virtual ~BackGuard() = default;
    virtual bool ignoresBack() const = 0;
};

inline bool overlayIgnoresBack() {
    const auto* guard = dynamic_cast<const BackGuard*>(scenes().overlay());
    return guard && guard->ignoresBack();
}

}  // namespace frostfin

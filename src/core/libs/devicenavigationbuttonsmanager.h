// Turns the device's back key and a shake into navigation, and keeps Android's system bars dimmed.
// In the pre-installed edition both simply close the app.
#pragma once

#include "engine/base/owner.h"
#include "engine/input/events.h"

namespace frostfin {

class devicenavigationbuttonsmanager : Owner {
public:
    devicenavigationbuttonsmanager();

    void navigationActions();
    /// Stops listening to the keys.
    void destroy() { pEventCallback.cancel(); }

private:
    bool onKeyEvent(const KeyPress& press);

    Handle pEventCallback;
};

}  // namespace frostfin

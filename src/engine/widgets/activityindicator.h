// Shows that the app is waiting: coloured dots chase each other round a small panel in the middle of the screen.
#pragma once

#include "engine/display/displayobject.h"

namespace frostfin {

/// It runs until it is removed, by itself or with its group, and takes no touches.
Ref<Group> newActivityIndicator(const Ref<Group>& parent);

}  // namespace frostfin

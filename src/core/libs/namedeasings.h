// The easing curves that content and games ask for by name: "easeIn", "easeOut", "easeInOut" and "easeOutIn",
// each plain or followed by "Back", "Elastic" or "Bounce".
#pragma once

#include <string_view>

#include "engine/motion/easing.h"

namespace frostfin {

/// Any other name is linear.
Easing easingNamed(std::string_view name);

}  // namespace frostfin

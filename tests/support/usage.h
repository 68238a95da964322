// What this process uses of the machine.
#pragma once

#include "engine/base/time.h"

namespace frostfin {

double residentMiB();
/// Of all its threads together.
Millis processorTime();

}  // namespace frostfin

// What this process uses of the machine, and a way to measure something with nothing left over from before.
#pragma once

#include <functional>
#include <vector>

#include "engine/base/time.h"

namespace frostfin {

double residentMiB();
/// The most that was resident at any moment since the start, or since `forgetPeak`.
double peakResidentMiB();
void forgetPeak();
/// Of all its threads together.
Millis processorTime();
/// Of the calling thread alone.
Millis threadProcessorTime();

/// Runs the measurement in a copy of this process, which must not have drawn yet. Empty when the copy died.
std::vector<double> inOwnProcess(const std::function<std::vector<double>()>& measure);

}  // namespace frostfin

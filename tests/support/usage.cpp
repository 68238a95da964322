#include "support/usage.h"

#include <unistd.h>

#include <ctime>
#include <fstream>

namespace frostfin {

double residentMiB() {
    long total = 0, resident = 0;
    std::ifstream("/proc/self/statm") >> total >> resident;
    return static_cast<double>(resident * sysconf(_SC_PAGESIZE)) / (1 << 20);
}

Millis processorTime() {
    return Millis(1000.0 * static_cast<double>(std::clock()) / CLOCKS_PER_SEC);
}

}  // namespace frostfin

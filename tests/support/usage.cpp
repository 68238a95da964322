/*
 * Reads memory figures from Linux's /proc and processor times from the C and POSIX clocks, and
 * forks to measure in a separate process.
 */
#include "support/usage.h"

#include <sys/wait.h>
#include <unistd.h>

#include <ctime>
#include <fstream>

namespace frostfin {
namespace {

double statusInMiB(std::string_view label) {
    std::ifstream status("/proc/self/status");
    for (std::string word; status >> word && word != label;) {
    }
    // Stays 0 if the label never turned up; "VmRSS: 20480 kB" gives 20.
    double kibibytes = 0;
    status >> kibibytes;
    return kibibytes / 1024;
}

}  // namespace

double residentMiB() {
    return statusInMiB("VmRSS:");
}

double peakResidentMiB() {
    return statusInMiB("VmHWM:");
}

void forgetPeak() {
    // The peak falls back to what is resident now, not to zero.
    std::ofstream("/proc/self/clear_refs") << 5;
}

Millis processorTime() {
    return Millis(1000.0 * static_cast<double>(std::clock()) / CLOCKS_PER_SEC);
}

Millis threadProcessorTime() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return Millis(1000.0 * static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) / 1e6);
}

std::vector<double> inOwnProcess(const std::function<std::vector<double>()>& measure) {
    int ends[2];
    if (pipe(ends) != 0) return {};
    // Text still buffered at the fork would be printed by both processes.
    std::fflush(stdout);
    const pid_t copy = fork();
    if (copy == 0) {
        // An exception must not carry the copy back into its caller's loop.
        const auto figures = [&]() noexcept { return measure(); }();
        // _exit skips the usual flushing of stdio.
        std::fflush(stdout);
        _exit(write(ends[1], figures.data(), figures.size() * sizeof(double)) < 0);
    }
    // While the parent holds a write end, the read loop below would never see the end of the pipe.
    close(ends[1]);
    std::vector<double> figures;
    for (double figure; read(ends[0], &figure, sizeof figure) == sizeof figure;) figures.push_back(figure);
    close(ends[0]);
    // Waiting comes after reading, since a copy blocked on a full pipe could not exit.
    waitpid(copy, nullptr, 0);
    return figures;
}

}  // namespace frostfin

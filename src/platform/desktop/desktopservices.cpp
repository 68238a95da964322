/*
 * Hands an address to xdg-open as one argument, with no shell between to interpret it. True means
 * that the opener started, not that a page was shown.
 */
#include "platform/desktop/desktopservices.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <thread>

namespace frostfin::platform {

bool DesktopServices::openUrl(const std::string& url) {
    if (!url.starts_with("http://") && !url.starts_with("https://") && !url.starts_with("mailto:")) return false;

    std::string program = "xdg-open", address = url;
    char* arguments[] = {program.data(), address.data(), nullptr};
    pid_t child = 0;
    // A finished child stays a zombie until it is waited for.
    if (::posix_spawnp(&child, program.c_str(), nullptr, nullptr, arguments, environ) != 0) return false;
    // The opener may live as long as the browser does.
    std::thread([child] { ::waitpid(child, nullptr, 0); }).detach();
    return true;
}

}  // namespace frostfin::platform

// While one of these lives, no file of this process can grow beyond a few bytes.
#pragma once

#include <sys/resource.h>

#include <csignal>

namespace frostfin {

class FullDisk {
public:
    FullDisk() {
        getrlimit(RLIMIT_FSIZE, &pUsual);
        const rlimit tight{10, pUsual.rlim_max};
        std::signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &tight);
    }
    ~FullDisk() { setrlimit(RLIMIT_FSIZE, &pUsual); }

private:
    rlimit pUsual;
};

}  // namespace frostfin

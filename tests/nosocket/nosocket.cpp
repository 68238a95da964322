// Preloaded into a program, it ends the program at its first internet socket, whoever opens it: the program, a
// library, or the C library's own name lookups. Local sockets go on as usual. A program that cannot be watched so
// does not run at all.
#include <linux/audit.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <csignal>
#include <cstddef>

namespace {

constexpr int kSocketOpened = 3, kNotWatched = 4;

void say(const char* text, std::size_t length) {
    [[maybe_unused]] const auto written = ::write(STDERR_FILENO, text, length);
}

void onSocket(int, siginfo_t*, void*) {
    constexpr char kMessage[] = "an internet socket was opened\n";
    say(kMessage, sizeof kMessage - 1);
    ::_exit(kSocketOpened);
}

__attribute__((constructor)) void stopInternetSockets() {
    struct sigaction action {};
    action.sa_sigaction = onSocket;
    action.sa_flags = SA_SIGINFO;
    sigaction(SIGSYS, &action, nullptr);

    sock_filter filter[] = {
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, arch)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, AUDIT_ARCH_X86_64, 1, 0),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_socket, 0, 3),
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, args[0])),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, AF_INET, 2, 0),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, AF_INET6, 1, 0),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_TRAP),
    };
    const sock_fprog program{.len = sizeof filter / sizeof filter[0], .filter = filter};
    if (::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0 ||
        ::syscall(SYS_seccomp, SECCOMP_SET_MODE_FILTER, SECCOMP_FILTER_FLAG_TSYNC, &program) != 0) {
        constexpr char kMessage[] = "sockets cannot be watched here\n";
        say(kMessage, sizeof kMessage - 1);
        ::_exit(kNotWatched);
    }
}

}  // namespace

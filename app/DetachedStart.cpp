// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/DetachedStart.h"

#include <cerrno>
#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

namespace lesson {

void startDetached(const std::string& program)
{
    // The path goes to the system as the bytes it is: a folder name that is
    // not text in the locale's encoding still names the launcher.
    if (program.empty() || program.find('\0') != std::string::npos)
        return;
    char* const arguments[] = {const_cast<char*>(program.c_str()), nullptr};
    // Two forks, so that the launcher is nobody's child here and never
    // lingers as a zombie of the lesson. Between fork and exec only
    // async-signal-safe calls: other threads may have held any lock.
    const pid_t middle = ::fork();
    if (middle < 0)
        return;
    if (middle == 0) {
        ::setsid();
        if (::fork() == 0) {
            sigset_t none;
            sigemptyset(&none);
            ::sigprocmask(SIG_SETMASK, &none, nullptr);
            ::signal(SIGPIPE, SIG_DFL);
            ::execv(arguments[0], arguments);
        }
        ::_exit(0);
    }
    while (::waitpid(middle, nullptr, 0) < 0 && errno == EINTR) {
    }
}

}  // namespace lesson

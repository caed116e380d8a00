// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/QuitOnSignals.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace lesson {
namespace {

// A signal handler may only do async-signal-safe work, so it cannot reach an
// object: it writes a byte to this pipe, and the event loop reads it.
std::atomic<int> wakeFd{-1};

void onSignal(int signal)
{
    const int saved = errno;
    const char byte = char(signal);
    if (const int fd = wakeFd.load(); fd >= 0)
        [[maybe_unused]] const auto written = ::write(fd, &byte, 1);
    errno = saved;
}

}  // namespace

QuitOnSignals::QuitOnSignals(QObject* parent) : QObject(parent)
{
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC | O_NONBLOCK) != 0)
        return;  // the default action (ending at once) stays in force
    m_read = fds[0];
    wakeFd.store(fds[1]);
    m_notifier = new QSocketNotifier(m_read, QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, [this] {
        char bytes[16];
        int signal = SIGTERM;
        for (ssize_t n; (n = ::read(m_read, bytes, sizeof bytes)) > 0;)
            signal = bytes[n - 1];
        // exit(), not quit(): quit() closes the windows first, and closing
        // the window starts the launcher. Every loop ends, a modal error
        // box's included. The status is the shell's for a signal.
        m_exitStatus = 128 + signal;
        QCoreApplication::exit(m_exitStatus);
    });
    struct sigaction action {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    ::sigaction(SIGTERM, &action, nullptr);
    ::sigaction(SIGINT, &action, nullptr);
}

QuitOnSignals::~QuitOnSignals()
{
    if (m_read < 0)
        return;
    ::signal(SIGTERM, SIG_DFL);
    ::signal(SIGINT, SIG_DFL);
    ::close(wakeFd.exchange(-1));
    ::close(m_read);
}

}  // namespace lesson

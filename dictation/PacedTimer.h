// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace lesson {

// The clock underneath: the program uses a QTimer, tests fire by hand.
class TimerBackend {
public:
    virtual ~TimerBackend() = default;
    // (Re)starts a fresh period of `ms`; the first tick comes after it.
    virtual void start(int ms) = 0;
    virtual void stop() = 0;
};

// The step timer's rules, which a bare QTimer does not keep: enabling starts
// a fresh period, a different interval while running starts a fresh period,
// the same interval changes nothing, and an interval of 0 never fires.
class PacedTimer {
public:
    explicit PacedTimer(TimerBackend& backend, int intervalMs) : m_backend(backend), m_interval(intervalMs) {}

    void setInterval(int ms);
    void setEnabled(bool enabled);
    int interval() const { return m_interval; }
    bool enabled() const { return m_enabled; }

private:
    void restart();

    TimerBackend& m_backend;
    int m_interval = 0;
    bool m_enabled = false;
};

}  // namespace lesson

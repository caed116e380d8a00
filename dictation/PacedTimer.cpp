// SPDX-License-Identifier: GPL-3.0-or-later
#include "dictation/PacedTimer.h"

namespace lesson {

// While disabled, only the new interval is kept, and the next enabling starts with it.
void PacedTimer::setInterval(int ms)
{
    if (ms == m_interval)
        return;
    m_interval = ms;
    if (m_enabled)
        restart();
}

void PacedTimer::setEnabled(bool enabled)
{
    if (enabled == m_enabled)
        return;
    m_enabled = enabled;
    if (m_enabled)
        restart();
    else
        m_backend.stop();
}

void PacedTimer::restart()
{
    // Zero or a negative interval stops the backend, so no earlier period keeps ticking.
    if (m_interval > 0)
        m_backend.start(m_interval);
    else
        m_backend.stop();
}

}  // namespace lesson

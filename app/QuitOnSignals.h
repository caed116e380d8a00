// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

class QSocketNotifier;

namespace lesson {

// Ends the event loop when the session, `kill` or Ctrl+C asks the program to
// stop (SIGTERM, SIGINT). The program then ends as if its loop had run out:
// the window and the player are destroyed, so the audio device is closed, and
// the launcher is not started, since that belongs to closing the window.
class QuitOnSignals : public QObject {
    Q_OBJECT
public:
    explicit QuitOnSignals(QObject* parent = nullptr);
    ~QuitOnSignals() override;

    // The exit status asked for by a signal already received, or 0. A
    // signal that arrives before the main loop runs (while the start-up
    // error box is open) ends only that box's loop, so main() must look.
    int exitStatus() const { return m_exitStatus; }

private:
    int m_read = -1;
    QSocketNotifier* m_notifier = nullptr;
    int m_exitStatus = 0;
};

}  // namespace lesson

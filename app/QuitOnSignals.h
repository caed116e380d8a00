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

private:
    int m_read = -1;
    QSocketNotifier* m_notifier = nullptr;
};

}  // namespace lesson

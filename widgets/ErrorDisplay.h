// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <functional>
#include <string>
#include <utility>

class QWidget;

namespace lesson {

class LessonError;

// The error's text as the learner reads it: the program's own words in the
// interface's language, a library's words as the library gave them.
std::string inLearnersLanguage(const LessonError& error);

// The one place where a failed handler becomes an error box. Every handler is
// wired through guard(), so an exception ends that handler, the learner reads
// its message, and the event loop carries on.
class ErrorDisplay {
public:
    using Presenter = std::function<void(const QString& text)>;

    explicit ErrorDisplay(Presenter present) : m_present(std::move(present)) {}

    // A modal box with an error icon and an OK button, titled with the
    // application's name.
    static Presenter messageBox(QWidget* parent = nullptr);

    // Runs a handler. While a box is open nothing else runs: the only events
    // that get past a modal box are timer ticks, and a step that fails on
    // every tick would otherwise stack boxes without end.
    void run(const std::function<void()>& handler);

    // A slot that runs `handler` through the display; whatever the signal
    // carries is left out, since every handler reads its own state.
    template <typename Handler>
    auto guard(Handler handler)
    {
        return [this, handler] { run(handler); };
    }

    bool isOpen() const { return m_open; }

private:
    void show(const char* message);

    Presenter m_present;
    bool m_open = false;
};

}  // namespace lesson

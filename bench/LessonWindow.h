// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/SoundPlugin.h"
#include "app/TForm1.h"
#include "base/Folders.h"
#include "widgets/ErrorDisplay.h"

#include <QCoreApplication>
#include <QString>

#include <chrono>
#include <cstdio>

namespace bench {

// Lets the event loop run for `time`, as it does while the learner looks.
inline void letEventsRun(std::chrono::milliseconds time)
{
    for (const auto until = std::chrono::steady_clock::now() + time; std::chrono::steady_clock::now() < until;)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
}

// The lesson window of the build's lesson folder, made but not shown, with
// the process's sound device. An error box it would show is printed and
// counted instead: a run that reported one measured something else.
struct LessonWindow {
    int reported = 0;
    lesson::ErrorDisplay errors{[this](const QString& text) {
        ++reported;
        std::fprintf(stderr, "error box: %s\n", qPrintable(text));
    }};
    lesson::SoundDevice sound{lesson::soundPluginIn(lesson::foldersForExecutable(LESSON_DIR "/Project1").ProgramDir)};
    lesson::TForm1 form{LESSON_DIR "/Project1", errors, sound};
};

}  // namespace bench

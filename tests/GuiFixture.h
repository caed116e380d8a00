// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "widgets/ErrorDisplay.h"
#include "app/SoundPlugin.h"
#include "app/TForm1.h"
#include "dictation/DictationPage.h"

#include "QtPrinters.h"
#include "TempDir.h"

#include <QString>
#include <QTest>
#include <QStringList>

#include <filesystem>
#include <memory>

namespace lesson::testing {

// The lesson window with its error boxes recorded instead of shown.
class LessonWindow {
public:
    // The window of the program built beside the generated content.
    LessonWindow() : LessonWindow(LESSON_DIR "/Project1") {}
    // The window as the learner has it once it is on screen: its Dictation
    // page made and its word list read, which the window does after its
    // first paint; `asBuilt` leaves it as the constructor did.
    enum class Stage { OnScreen, AsBuilt };
    explicit LessonWindow(const std::string& executable, Stage stage = Stage::OnScreen)
        : errors([this](const QString& text) { shown << text; }),
          form(std::make_unique<TForm1>(executable, errors, sound))
    {
        if (stage == Stage::OnScreen)
            form->dictationPage();
    }

    // Opens the sound device as the window does once on screen, and waits
    // for it: a click then plays before it returns, or reports at once.
    bool openSound()
    {
        sound.prepare();
        return QTest::qWaitFor([this] { return sound.isOpen(); }, 5000);
    }

    // Until every picture asked for has arrived, and a dictation step that
    // waited for its pictures has gone on: what the event loop does between
    // two of the learner's actions, when they are not hurried.
    bool picturesArrive()
    {
        return QTest::qWaitFor(
            [this] {
                return form->pictureWorkers().idle() && !form->dictationPage()->dictation().stepUnderWay();
            },
            10000);
    }

    QStringList shown;
    ErrorDisplay errors;
    // The build's plugin, wherever the window's program is.
    SoundDevice sound{soundPluginIn(LESSON_DIR "/")};
    std::unique_ptr<TForm1> form;
};

// A lesson folder of its own, with copies of chosen generated files.
inline void copyFromLesson(const TempDir& dir, const std::string& relative)
{
    const auto to = dir.path() / relative;
    std::filesystem::create_directories(to.parent_path());
    std::filesystem::copy(std::filesystem::path(LESSON_DIR) / relative, to,
                          std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
}

}  // namespace lesson::testing

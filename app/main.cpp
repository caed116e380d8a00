// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/CommandLine.h"
#include "app/ProgramName.h"
#include "app/QuitOnSignals.h"
#include "app/SoundPlugin.h"
#include "app/TForm1.h"
#include "app/Translations.h"
#include "base/Folders.h"
#include "widgets/ErrorDisplay.h"

#include <QApplication>
#include <QFile>
#include <QLocale>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
    // Decided before any application object: the teacher's check must run
    // where no window system is, and open no window where there is one.
    if (lesson::isCommandLineRequest(argc, argv))
        return lesson::runCommandLine(argc, argv);

    lesson::WindowSystemStart windowSystem;
    QApplication app(argc, argv);
    windowSystem.started();
    lesson::nameTheProgram();
    // The taskbar finds the menu entry, and its icon, by this name.
    QGuiApplication::setDesktopFileName(QStringLiteral(LESSON_APP_ID));
    lesson::QuitOnSignals quitOnSignals;
    const lesson::Translations translations(app, QLocale());
    lesson::ErrorDisplay errors(lesson::ErrorDisplay::messageBox());
    // The system's bytes rather than Qt's text: a folder name that is not
    // valid in the locale's encoding would otherwise be lost in decoding.
    std::string executable = lesson::runningExecutablePath();
    if (executable.empty())
        executable = QFile::encodeName(QApplication::applicationFilePath()).toStdString();
    // Outlives the window, whose pages play through it.
    lesson::SoundDevice sound(lesson::soundPluginIn(lesson::foldersForExecutable(executable).ProgramDir));
    int status = 0;
    {
        lesson::TForm1 form(executable, errors, sound);
        status = quitOnSignals.exitStatus();
        if (status == 0) {
            form.show();
            status = app.exec();
        }
    }
    // The window is gone, its settings and answers written. A device still
    // opening may be inside a library that holds the session bus (SDL asks
    // it while opening): the ordinary exit would wait for the bus's thread,
    // which waits for that library, for as long as the bus takes to answer.
    if (!sound.shutDown()) {
        std::fflush(nullptr);
        std::_Exit(status);
    }
    return status;
}

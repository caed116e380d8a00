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
    lesson::TForm1 form(executable, errors, sound);
    if (const int status = quitOnSignals.exitStatus())
        return status;
    form.show();
    return app.exec();
}

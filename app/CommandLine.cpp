// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/CommandLine.h"

#include "base/Folders.h"
#include "base/LessonError.h"
#include "app/SoundPlugin.h"
#include "audio/RecordingPlayer.h"
#include "dictation/WordListCheck.h"
#include "app/ProgramName.h"
#include "progress/AnswerLog.h"
#include "progress/ProgressReport.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>

#include <cstdlib>
#include <cstring>
#include <iostream>

namespace lesson {
namespace {

// Exit statuses of the check, as a teacher's script reads them.
constexpr int kAllWork = 0;
constexpr int kSomeFail = 1;
constexpr int kCannotRead = 2;

constexpr const char* kRequests[] = {"--check-list", "--progress", "--csv", "-h", "-?", "--help", "-v", "--version"};

// The learner's results from the store the window writes, opened for
// reading only: a report never changes the file, even one it cannot read.
int printProgress(bool csv)
{
    const QString path = AnswerLog::standardPath();
    ProgressReport report;
    if (QFile::exists(path)) {
        try {
            const AnswerStore store(path, AnswerStore::Mode::ReadOnly);
            store.forEachAnswer([&report](const Answer& answer) { report.add(answer); });
            for (const auto& [item, box] : store.boxes())
                report.addBox(item, box);
        } catch (const LessonError& error) {
            std::cerr << error.what() << "\n";
            return kCannotRead;
        }
    }
    if (csv)
        report.writeCsv(std::cout);
    else
        report.writeText(std::cout);
    return kAllWork;
}

}  // namespace

bool isCommandLineRequest(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i) {
        for (const char* request : kRequests) {
            if (std::strcmp(argv[i], request) == 0)
                return true;
        }
        // "--check-list=FILE" is a mistake the parser should explain, not a
        // reason to open the window.
        if (std::strncmp(argv[i], "--check-list=", 13) == 0)
            return true;
    }
    return false;
}

int runCommandLine(int argc, char** argv)
{
    // Before the player can open a device: the check tries every recording
    // and must never be heard, whatever the environment asks for.
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    // No window system at all: the check decodes pictures, it shows none.
    QCoreApplication app(argc, argv);
    // The names the learner's data is filed under, as the window uses them.
    nameTheProgram();
    QCoreApplication::setApplicationVersion(QStringLiteral(LESSON_VERSION));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Tallovan (lesson 5): the Arabic alphabet for Hungarian speakers.\n"
        "Without options the lesson window opens."));
    // Not addHelpOption(): its --help-all would promise Qt's window options,
    // which mean nothing to the check.
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("?"), QStringLiteral("help")},
                                  QStringLiteral("Displays this help."));
    parser.addOption(help);
    const QCommandLineOption version = parser.addVersionOption();
    const QCommandLineOption check(
        QStringLiteral("check-list"),
        QStringLiteral("Check the word list FILE (without FILE: files/m.txt beside the program) the way the "
                       "dictation reads it: both pictures of every entry are decoded and its recording is "
                       "opened, silently. Prints one line per problem and a summary. Exit status 0 when every "
                       "entry works, 1 when any does not, 2 when the list cannot be read."));
    parser.addOption(check);
    const QCommandLineOption progress(
        QStringLiteral("progress"),
        QStringLiteral("Print the learner's results kept by the lesson: per word and per letter, the attempts, the "
                       "right answers and when last seen. Exit status 0, or 2 when the results cannot be read."));
    parser.addOption(progress);
    const QCommandLineOption csv(QStringLiteral("csv"),
                                 QStringLiteral("With --progress: comma-separated values for a spreadsheet."));
    parser.addOption(csv);
    parser.addPositionalArgument(QStringLiteral("FILE"), QStringLiteral("The word list to check."),
                                 QStringLiteral("[FILE]"));

    const auto usageError = [](const QString& text) {
        std::cerr << "Project1: " << text.toStdString() << "\nTry 'Project1 --help'.\n";
        return kCannotRead;
    };
    if (!parser.parse(app.arguments()))
        return usageError(parser.errorText());
    if (parser.isSet(help)) {
        std::cout << parser.helpText().toStdString();
        return kAllWork;
    }
    if (parser.isSet(version)) {
        std::cout << "Project1 (Tallovan, lesson 5) " << LESSON_VERSION << "\n";
        return kAllWork;
    }
    const QStringList files = parser.positionalArguments();
    if (parser.isSet(progress)) {
        if (parser.isSet(check))
            return usageError(QStringLiteral("--progress and --check-list go one at a time"));
        if (!files.isEmpty())
            return usageError(QStringLiteral("--progress takes no FILE"));
        return printProgress(parser.isSet(csv));
    }
    if (parser.isSet(csv))
        return usageError(QStringLiteral("--csv is read only with --progress"));
    if (!parser.isSet(check))
        return usageError(QStringLiteral("a FILE is read only with --check-list"));
    if (files.size() > 1)
        return usageError(QStringLiteral("--check-list takes one FILE"));

    // Pictures and recordings are looked for where the dictation looks for
    // them: beside the program, whichever list is checked.
    const ProgramFolders folders =
        foldersForExecutable(QFile::encodeName(QCoreApplication::applicationFilePath()).toStdString());
    const std::string list =
        files.isEmpty() ? wordListPath(folders) : QFile::encodeName(files.front()).toStdString();
    SoundDevice sound(soundPluginIn(folders.ProgramDir));
    RecordingPlayer player(sound);
    WordListCheck checker(folders, player);
    try {
        const WordListCheck::Summary summary = checker.run(list, std::cout);
        std::cout.flush();
        return summary.allWork() ? kAllWork : kSomeFail;
    } catch (const LessonError& error) {
        std::cout.flush();
        std::cerr << error.what() << "\n";
        return kCannotRead;
    }
}

}  // namespace lesson

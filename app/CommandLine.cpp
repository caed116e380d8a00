// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/CommandLine.h"

#include "app/LessonFolders.h"
#include "app/ProgramName.h"
#include "app/SoundPlugin.h"
#include "app/Translations.h"
#include "base/Folders.h"
#include "base/LessonError.h"
#include "audio/RecordingPlayer.h"
#include "dictation/WordListCheck.h"
#include "progress/AnswerLog.h"
#include "progress/ProgressReport.h"
#include "widgets/ErrorDisplay.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QLocale>
#include <QStringList>
#include <QTranslator>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <string_view>
#include <utility>
#include <vector>

namespace lesson {
namespace {

// The command line's own texts, for translators.
class CommandLine {
    Q_DECLARE_TR_FUNCTIONS(lesson::CommandLine)
};

// Exit statuses, as a teacher's script reads them.
constexpr int kAllWork = 0;
constexpr int kSomeFail = 1;
constexpr int kMistyped = 2;
constexpr int kCannotRead = 2;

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
            for (const char* boxed : {activity::letterPractice, activity::wordPractice, activity::writing}) {
                for (const auto& [item, box] : store.boxes(boxed))
                    report.addBox(boxed, item, box);
            }
        } catch (const LessonError& error) {
            std::cerr << inLearnersLanguage(error) << "\n";
            return kCannotRead;
        }
    }
    if (csv)
        report.writeCsv(std::cout);
    else
        report.writeText(std::cout);
    return kAllWork;
}

// Qt's own window options (QGuiApplication, QApplication and the X11
// platform), which open the window as they always did. Qt takes them with
// one dash or two, and those with a value also as "-style=fusion".
struct QtOption {
    const char* name;
    bool takesValue;
};
constexpr QtOption kQtOptions[] = {
    {"platform", true},  {"platformpluginpath", true}, {"platformtheme", true}, {"plugin", true},
    {"qmljsdebugger", true}, {"qwindowgeometry", true}, {"qwindowicon", true},   {"qwindowtitle", true},
    {"session", true},   {"display", true},            {"geometry", true},      {"name", true},
    {"title", true},     {"style", true},              {"stylesheet", true},    {"reverse", false},
    {"widgetcount", false}, {"nograb", false},         {"dograb", false},       {"sync", false},
};

// The Qt option `argument` names, or nothing; `hasValue` tells whether the
// value came with it after "=".
const QtOption* qtOption(std::string_view argument, bool& hasValue)
{
    if (argument.size() < 2 || argument[0] != '-')
        return nullptr;
    argument.remove_prefix(argument[1] == '-' ? 2 : 1);
    const auto equals = argument.find('=');
    hasValue = equals != std::string_view::npos;
    const std::string_view name = argument.substr(0, equals);
    for (const QtOption& option : kQtOptions) {
        if (name == option.name && (option.takesValue || !hasValue))
            return &option;
    }
    return nullptr;
}

std::string local(const QString& text)
{
    return text.toLocal8Bit().toStdString();
}

}  // namespace

bool isCommandLineRequest(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i) {
        bool hasValue = false;
        const QtOption* option = qtOption(argv[i], hasValue);
        if (!option)
            return true;
        if (option->takesValue && !hasValue)
            ++i;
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
    const Translations translations(app, QLocale());

    QCommandLineParser parser;
    // "-platform" is one option, as Qt reads it, not -p -l -a ...
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(CommandLine::tr(
        "Tallovan (lesson 5): the Arabic alphabet for Hungarian speakers.\n"
        "Without options the lesson window opens."));
    // Not addHelpOption(): its --help-all would promise Qt's window options,
    // which mean nothing to the check.
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("?"), QStringLiteral("help")},
                                  CommandLine::tr("Displays this help."));
    parser.addOption(help);
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     CommandLine::tr("Displays version information."));
    parser.addOption(version);
    const QCommandLineOption check(
        QStringLiteral("check-list"),
        CommandLine::tr("Check the word list FILE (without FILE: the list the lesson uses, the teacher's "
                        "files/m.txt when there is one, else the one beside the program) the way the "
                        "dictation reads it: both pictures of every entry are decoded and its recording is "
                        "opened, silently. Prints which list it checks, one line per problem and a summary. "
                        "Exit status 0 when every entry works, 1 when any does not, 2 when the list cannot "
                        "be read."));
    parser.addOption(check);
    const QCommandLineOption progress(
        QStringLiteral("progress"),
        CommandLine::tr("Print the learner's results kept by the lesson: per word and per letter, the attempts, the "
                        "right answers and when last seen. Exit status 0, or 2 when the results cannot be read."));
    parser.addOption(progress);
    const QCommandLineOption csv(QStringLiteral("csv"),
                                 CommandLine::tr("With --progress, comma-separated values for a spreadsheet."));
    parser.addOption(csv);
    const QCommandLineOption teacherFolder(
        QStringLiteral("teacher-folder"),
        CommandLine::tr("Make the teacher's own folder (files/, images/, voice/ in the user's data folder) "
                        "with a copy of the lesson's word list, and print its path. A word list already "
                        "there is never overwritten."));
    parser.addOption(teacherFolder);
    for (const QtOption& qt : kQtOptions) {
        QCommandLineOption option(QString::fromLatin1(qt.name), QString());
        if (qt.takesValue)
            option.setValueName(QStringLiteral("value"));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
    parser.addPositionalArgument(QStringLiteral("FILE"), CommandLine::tr("The word list to check."),
                                 QStringLiteral("[FILE]"));

    const auto usageError = [&parser](const QString& text) {
        std::cerr << "Project1: " << local(text) << "\n\n" << local(parser.helpText());
        return kMistyped;
    };
    if (!parser.parse(app.arguments()))
        return usageError(parser.errorText());
    if (parser.isSet(help)) {
        std::cout << local(parser.helpText());
        return kAllWork;
    }
    if (parser.isSet(version)) {
        std::cout << "Project1 (Tallovan, lesson 5) " << LESSON_VERSION << "\n";
        return kAllWork;
    }
    const QStringList files = parser.positionalArguments();
    if (parser.isSet(progress)) {
        if (parser.isSet(check) || parser.isSet(teacherFolder))
            return usageError(CommandLine::tr("--progress goes alone, without --check-list or --teacher-folder"));
        if (!files.isEmpty())
            return usageError(CommandLine::tr("--progress takes no FILE"));
        return printProgress(parser.isSet(csv));
    }
    if (parser.isSet(csv))
        return usageError(CommandLine::tr("--csv is read only with --progress"));
    if (!parser.isSet(check) && !files.isEmpty())
        return usageError(CommandLine::tr("a FILE is read only with --check-list"));
    if (files.size() > 1)
        return usageError(CommandLine::tr("--check-list takes one FILE"));
    if (!parser.isSet(check) && !parser.isSet(teacherFolder))
        return usageError(CommandLine::tr("nothing to do: give --check-list, --progress or --teacher-folder"));

    const ProgramFolders folders =
        lessonFolders(QFile::encodeName(QCoreApplication::applicationFilePath()).toStdString());
    if (parser.isSet(teacherFolder)) {
        if (folders.TeacherDir.empty()) {
            std::cerr << local(CommandLine::tr("There is no user data folder (no home folder) to make it in.")) << "\n";
            return kSomeFail;
        }
        try {
            const TeacherFolderSetup setup = makeTeacherFolder(folders);
            std::cout << setup.folder << std::endl;
            const QString list = QString::fromLocal8Bit(setup.wordList);
            std::cerr << local(setup.listCopied
                                   ? CommandLine::tr("The lesson's word list was copied to %1: edit it there, and "
                                                     "put your pictures in images/ and recordings in voice/ beside it.")
                                         .arg(list)
                                   : CommandLine::tr("%1 was there already and is kept as it is.").arg(list))
                      << "\n";
        } catch (const LessonError& error) {
            std::cerr << inLearnersLanguage(error) << "\n";
            return kSomeFail;
        }
        if (!parser.isSet(check))
            return kAllWork;
    }

    // Pictures and recordings are looked for where the dictation looks for
    // them, the teacher's folder first, whichever list is checked.
    const std::string list = files.isEmpty() ? wordListPath(folders) : QFile::encodeName(files.front()).toStdString();
    SoundDevice sound(soundPluginIn(folders.ProgramDir));
    RecordingPlayer player(sound);
    WordListCheck checker(folders, player);
    try {
        const WordListCheck::Summary summary = checker.run(list, std::cout);
        std::cout.flush();
        return summary.allWork() ? kAllWork : kSomeFail;
    } catch (const LessonError& error) {
        std::cout.flush();
        std::cerr << inLearnersLanguage(error) << "\n";
        return kCannotRead;
    }
}

namespace {

// What Qt said while the window system started, to pass on once it has.
// A message handler is a plain function, so this lives for the process;
// it is used only during the start, before any other thread.
struct StartMessages {
    bool holding = false;
    QtMessageHandler previous = nullptr;
    std::vector<std::pair<QtMsgType, QString>> held;
};

StartMessages& startMessages()
{
    static StartMessages messages;
    return messages;
}

constexpr const char* kNoDisplay =
    QT_TRANSLATE_NOOP("lesson::CommandLine", "Project1: cannot open the lesson window: there is no display to show it on");

void holdStartMessage(QtMsgType type, const QMessageLogContext&, const QString& text)
{
    if (type != QtFatalMsg) {
        startMessages().held.emplace_back(type, text);
        return;
    }
    // Qt could not reach a window system, and says so in several lines of
    // its own before it aborts; one line of the lesson's says what matters.
    // No application object exists yet to hold a translator.
    QTranslator translator;
    QString line;
    if (translator.load(QLocale(), QStringLiteral("tallovan"), QStringLiteral("_"), QStringLiteral(":/i18n")))
        line = translator.translate("lesson::CommandLine", kNoDisplay);
    if (line.isEmpty())
        line = QString::fromUtf8(kNoDisplay);
    if (const QByteArray display = qgetenv("DISPLAY"); !display.isEmpty())
        line += QStringLiteral(" (DISPLAY=%1)").arg(QString::fromLocal8Bit(display));
    std::fprintf(stderr, "%s\n", line.toLocal8Bit().constData());
    std::fflush(stderr);
    std::_Exit(1);
}

}  // namespace

WindowSystemStart::WindowSystemStart()
{
    StartMessages& messages = startMessages();
    messages.previous = qInstallMessageHandler(holdStartMessage);
    messages.holding = true;
}

WindowSystemStart::~WindowSystemStart()
{
    started();
}

void WindowSystemStart::started()
{
    StartMessages& messages = startMessages();
    if (!messages.holding)
        return;
    messages.holding = false;
    qInstallMessageHandler(messages.previous);
    const QMessageLogContext context;
    for (const auto& [type, text] : std::exchange(messages.held, {}))
        qt_message_output(type, context, text);
}

}  // namespace lesson

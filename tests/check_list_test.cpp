// SPDX-License-Identifier: GPL-3.0-or-later
// The teacher's check of a word list, run as the teacher runs it: the real
// program, in a lesson folder of its own, with no window system and a sound
// driver that would leave a file behind if anything were played.
#include "audio/RecordingPlayer.h"
#include "base/FileBytes.h"
#include "base/Jpeg.h"
#include "sdlsound/SdlBackend.h"

#include "TempDir.h"

#include <QProcess>
#include <QStringList>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace lesson {
namespace {

using testing::TempDir;

struct CheckRun {
    int exitStatus = -1;
    std::vector<std::string> out;
    std::string err;
};

std::vector<std::string> linesOf(const QByteArray& bytes)
{
    std::vector<std::string> lines;
    std::istringstream in(bytes.toStdString());
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// The program finds its sound plugin beside it.
constexpr const char* kSoundPlugin = SOUND_PLUGIN;

// A line as the lesson writes them, and one from before the picture without
// the word was there.
const std::string kGood = "[oroszlan.jpg] (lion.jpg) {a1.mp3} |lion-noword.jpg|";
const std::string kOld = "[oroszlan.jpg] (lion.jpg) {a1.mp3}";

class CheckListTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A copy, not a link: the program finds its folders from its real path.
        for (const char* file : {"Project1", "images/oroszlan.jpg", "images/lion.jpg", "images/lion-noword.jpg",
                                 "voice/a1.mp3", kSoundPlugin}) {
            std::filesystem::create_directories((dir.path() / file).parent_path());
            std::filesystem::copy(std::filesystem::path(LESSON_DIR) / file, dir.path() / file);
        }
    }

    CheckRun check(const QStringList& arguments)
    {
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            environment.remove(QString::fromLatin1(name));
        environment.insert(QStringLiteral("SDL_AUDIODRIVER"), QStringLiteral("disk"));
        // The teacher's folder of this test alone, empty unless a test fills it.
        environment.insert(QStringLiteral("XDG_DATA_HOME"), QString::fromStdString(dataHome()));
        for (const auto& [name, value] : extraEnvironment)
            environment.insert(name, value);
        environment.insert(QStringLiteral("SDL_DISKAUDIOFILE"), QString::fromStdString(played()));
        process.setProcessEnvironment(environment);
        process.setWorkingDirectory(QString::fromStdString(dir.dir()));
        process.start(QString::fromStdString(dir.dir() + "Project1"), arguments);
        EXPECT_TRUE(process.waitForFinished(60000)) << "the check must end by itself";
        EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
        EXPECT_FALSE(std::filesystem::exists(played())) << "the check played a recording";
        return {process.exitCode(), linesOf(process.readAllStandardOutput()),
                process.readAllStandardError().toStdString()};
    }
    std::string played() const { return dir.dir() + "played.raw"; }
    std::string dataHome() const { return dir.dir() + "data"; }
    std::string teacherDir() const { return dataHome() + "/tallovan/lesson5/"; }

    TempDir dir;
    std::vector<std::pair<QString, QString>> extraEnvironment;
};

// The player's own words for a recording, as the dictation would show them.
std::string playerError(const std::string& path)
{
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    SoundDevice sound(makeSdlBackend);
    RecordingPlayer player(sound);
    try {
        player.play(path);
    } catch (const LessonError& error) {
        return error.what();
    }
    return {};
}

TEST_F(CheckListTest, NamesEveryProblemByLineFieldAndFile)
{
    dir.write("images/broken.jpg", "not a picture\r\n");
    dir.write("voice/broken.mp3", "this is a word list, not a recording\r\n");
    dir.write("files/m.txt",
              kGood + "\r\n"                                 // 1
              "\r\n"                                         // 2: no entry
              "[oroszlan.jpg] (kitten.jpg) {a1.mp3}\r\n"     // 3
              "[oroszlan.jpg] (broken.jpg) {a1.mp3}\r\n"     // 4
              "[oroszlan.jpg] (lion.jpg) {missing.mp3}\r\n"  // 5
              "[oroszlan.jpg] (lion.jpg) {broken.mp3}\r\n"   // 6
              "lion, the big cat\r\n"                        // 7
              " \t\r\n"                                      // 8: no entry
              "{a1.mp3} [broken.jpg] (lion.jpg)\r\n"         // 9: a file tried before, found again
              + kGood + "\r\n");
    const std::string at = dir.dir();
    const std::string corrupt = playerError(at + "voice/broken.mp3");
    ASSERT_FALSE(corrupt.empty()) << "the player took text for a recording";

    const CheckRun run = check({QStringLiteral("--check-list")});
    const std::vector<std::string> expected = {
        "Checking " + at + "files/m.txt",
        "m.txt:3: picture (kitten.jpg): no such file",
        "m.txt:4: picture (broken.jpg): Cannot decode " + at + "images/broken.jpg: Not a JPEG file: starts with 0x6e 0x6f",
        "m.txt:5: recording (missing.mp3): no such file",
        "m.txt:6: recording (broken.mp3): " + corrupt,
        "m.txt:7: no [caption] (picture) {recording} names on this line",
        "m.txt:9: caption (broken.jpg): Cannot decode " + at + "images/broken.jpg: Not a JPEG file: starts with 0x6e 0x6f",
        // Not for line 7, which names nothing at all.
        "m.txt: lines 3–6, 9: no picture without the word between | and |: the check shows only the caption",
        "8 entries, 6 with problems",
    };
    EXPECT_EQ(run.out, expected);
    EXPECT_EQ(run.exitStatus, 1);
    EXPECT_EQ(run.err, "");
}

TEST_F(CheckListTest, NamesThatClimbOutOfTheFoldersAreRefusedUntried)
{
    // Each name leads to a file that exists and would work: only the
    // refusal to follow it can make the line fail.
    dir.write("outside.jpg", "");
    std::filesystem::copy(dir.path() / "images/lion.jpg", dir.path() / "outside.jpg",
                          std::filesystem::copy_options::overwrite_existing);
    std::filesystem::copy(dir.path() / "voice/a1.mp3", dir.path() / "outside.mp3");
    const struct {
        std::string line;
        std::string problem;
    } cases[] = {
        {"[../outside.jpg] (lion.jpg) {a1.mp3} |lion-noword.jpg|",
         "caption (../outside.jpg): The name ../outside.jpg leads outside the folder " + dir.dir() + "images/"},
        {"[oroszlan.jpg] (x/../../outside.jpg) {a1.mp3} |lion-noword.jpg|",
         "picture (x/../../outside.jpg): The name x/../../outside.jpg leads outside the folder " + dir.dir() + "images/"},
        {"[oroszlan.jpg] (lion.jpg) {../outside.mp3} |lion-noword.jpg|",
         "recording (../outside.mp3): The name ../outside.mp3 leads outside the folder " + dir.dir() + "voice/"},
        {"[oroszlan.jpg] (lion.jpg) {../images/../outside.mp3} |lion-noword.jpg|",
         "recording (../images/../outside.mp3): The name ../images/../outside.mp3 leads outside the folder " + dir.dir() + "voice/"},
        {"[oroszlan.jpg] (lion.jpg) {a1.mp3} |../outside.jpg|",
         "picture without the word (../outside.jpg): The name ../outside.jpg leads outside the folder " + dir.dir() +
             "images/"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        dir.write("files/m.txt", kGood + "\n" + c.line + "\n");
        const CheckRun run = check({QStringLiteral("--check-list")});
        EXPECT_EQ(run.out, (std::vector<std::string>{"Checking " + dir.dir() + "files/m.txt", "m.txt:2: " + c.problem,
                                                     "2 entries, 1 with problems"}));
        EXPECT_EQ(run.exitStatus, 1);
    }
    // Down and back up again stays inside.
    std::filesystem::create_directories(dir.path() / "images/x");
    std::filesystem::create_directories(dir.path() / "voice/y");
    dir.write("files/m.txt", "[./oroszlan.jpg] (x/../lion.jpg) {y/../a1.mp3} |x/../lion-noword.jpg|\n");
    EXPECT_EQ(check({QStringLiteral("--check-list")}).out,
              (std::vector<std::string>{"Checking " + dir.dir() + "files/m.txt", "1 entry, 0 with problems"}));
}

TEST_F(CheckListTest, ReportsAWrittenAnswerThatCannotBeShown)
{
    dir.write("files/m.txt",
              kGood + " <أَسَدْ>\r\n"            // 1: fine
              + kGood + " <>\r\n"                // 2: empty
              + kGood + " <أَسَدْ\r\n"           // 3: unclosed
              + kGood + " <lion (a)>\r\n"        // 4: no Arabic letter
              + kGood + " <أَسَدْ (x) <y>>\r\n"  // 5: brackets in the Arabic are the answer's
              + kGood + "\r\n");                 // 6: no answer: fine
    const CheckRun run = check({QStringLiteral("--check-list")});
    const std::vector<std::string> expected = {
        "Checking " + dir.dir() + "files/m.txt",
        "m.txt:2: answer: no written word between < and >",
        "m.txt:3: answer: the written word has no closing >",
        "m.txt:4: answer (<lion (a)>): no Arabic letter in the written word",
        "6 entries, 3 with problems",
    };
    EXPECT_EQ(run.out, expected);
    EXPECT_EQ(run.exitStatus, 1);
}

// The picture the check shows before the learner answers is tried as the
// other pictures are; a line without one still works, and the check says
// which lines could have one.
TEST_F(CheckListTest, ThePictureWithoutTheWordIsTriedAndItsLackNoted)
{
    dir.write("images/broken.jpg", "not a picture\r\n");
    dir.write("files/m.txt",
              kGood + " <أَسَدْ>\r\n"                            // 1: fine
              + kOld + " <أَسَدْ>\r\n"                           // 2: none
              "[oroszlan.jpg] (lion.jpg) {a1.mp3} |kitten.jpg|\r\n"  // 3
              "[oroszlan.jpg] (lion.jpg) {a1.mp3} |broken.jpg|\r\n"  // 4
              + kOld + " <أَسَدْ|lion-noword.jpg|>\r\n"          // 5: bars in the Arabic are the answer's
              + kGood + "\r\n");                                  // 6: fine
    const CheckRun run = check({QStringLiteral("--check-list")});
    const std::vector<std::string> expected = {
        "Checking " + dir.dir() + "files/m.txt",
        "m.txt:3: picture without the word (kitten.jpg): no such file",
        "m.txt:4: picture without the word (broken.jpg): Cannot decode " + dir.dir() +
            "images/broken.jpg: Not a JPEG file: starts with 0x6e 0x6f",
        "m.txt: lines 2, 5: no picture without the word between | and |: the check shows only the caption",
        "6 entries, 2 with problems",
    };
    EXPECT_EQ(run.out, expected);
    EXPECT_EQ(run.exitStatus, 1);

    // One line without one is named as the problems are.
    dir.write("files/m.txt", kGood + "\n" + kOld + "\n");
    const CheckRun one = check({QStringLiteral("--check-list")});
    EXPECT_EQ(one.out, (std::vector<std::string>{
                           "Checking " + dir.dir() + "files/m.txt",
                           "m.txt:2: no picture without the word between | and |: the check shows only the caption",
                           "2 entries, 0 with problems"}));
    EXPECT_EQ(one.exitStatus, 0);
}

TEST_F(CheckListTest, ExitStatusSaysWhetherTheListWorks)
{
    dir.write("files/m.txt", kGood + "\n\n");
    dir.write("elsewhere/new list.txt", kGood + "\n" + kGood + "\n");
    dir.write("elsewhere/blank.txt", "\n \t\n");
    dir.write("elsewhere/half.txt", "[oroszlan.jpg] (lion.jpg) |lion-noword.jpg|\n");
    dir.write("elsewhere/old.txt", kOld + "\n\n" + kOld + "\n" + kOld + "\n");

    struct Case {
        QStringList arguments;
        int exitStatus;
        std::vector<std::string> out;
        std::string err;
    };
    const Case cases[] = {
        {{"--check-list"}, 0, {"Checking " + dir.dir() + "files/m.txt", "1 entry, 0 with problems"}, ""},
        // Pictures and recordings are looked for beside the program, as the
        // dictation looks for them, wherever the list is.
        {{"--check-list", "elsewhere/new list.txt"},
         0,
         {"Checking elsewhere/new list.txt", "2 entries, 0 with problems"},
         ""},
        // A list from before the picture without the word works as it did.
        {{"--check-list", "elsewhere/old.txt"},
         0,
         {"Checking elsewhere/old.txt",
          "old.txt: lines 1, 3–4: no picture without the word between | and |: the check shows only the caption",
          "3 entries, 0 with problems"},
         ""},
        {{"--check-list", "elsewhere/half.txt"},
         1,
         {"Checking elsewhere/half.txt", "half.txt:1: recording: no file named between { and }",
          "1 entry, 1 with problems"},
         ""},
        {{"--check-list", "elsewhere/blank.txt"},
         1,
         {"Checking elsewhere/blank.txt", "blank.txt: no entries: the dictation would have no word to show",
          "0 entries, 0 with problems"},
         ""},
        {{"--check-list", "elsewhere/missing.txt"},
         2,
         {"Checking elsewhere/missing.txt"},
         "Cannot open file elsewhere/missing.txt\n"},
        {{"--check-list", "elsewhere"}, 2, {"Checking elsewhere"}, "Cannot open file elsewhere\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        const CheckRun run = check(c.arguments);
        EXPECT_EQ(run.exitStatus, c.exitStatus);
        EXPECT_EQ(run.out, c.out);
        EXPECT_EQ(run.err, c.err);
    }

    std::filesystem::remove(dir.path() / "files/m.txt");
    const CheckRun missing = check({QStringLiteral("--check-list")});
    EXPECT_EQ(missing.exitStatus, 2);
    EXPECT_EQ(missing.err, "Cannot open file " + dir.dir() + "files/m.txt\n");
}

// A mistake on the command line is answered with the usage on stderr and
// status 2, and never with the window: were the window opened, the offscreen
// platform would keep it open until the run's time is up.
TEST_F(CheckListTest, MistypedCommandsGetTheUsageAndStatus2WithoutAWindow)
{
    extraEnvironment = {{QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen")}};
    const std::pair<QStringList, std::string> cases[] = {
        {{"--chek-list"}, "Project1: Unknown option 'chek-list'."},
        {{"-checklist"}, "Project1: Unknown option 'checklist'."},
        {{"--teacher"}, "Project1: Unknown option 'teacher'."},
        {{"-platform", "offscreen", "--colour"}, "Project1: Unknown option 'colour'."},
        {{"--check-list", "--colour"}, "Project1: Unknown option 'colour'."},
        {{"--check-list=files/m.txt"}, "Project1: Unexpected value after '--check-list'."},
        {{"--check-list", "a.txt", "b.txt"}, "Project1: --check-list takes one FILE"},
        {{"files/m.txt"}, "Project1: a FILE is read only with --check-list"},
    };
    for (const auto& [arguments, first] : cases) {
        SCOPED_TRACE(arguments.join(' ').toStdString());
        const CheckRun run = check(arguments);
        EXPECT_EQ(run.exitStatus, 2);
        EXPECT_EQ(run.out, std::vector<std::string>{});
        EXPECT_EQ(run.err.substr(0, run.err.find('\n')), first);
        EXPECT_NE(run.err.find("Usage: "), std::string::npos) << run.err;
        EXPECT_NE(run.err.find("--teacher-folder"), std::string::npos) << run.err;
    }
}

TEST_F(CheckListTest, WithoutADisplayTheWindowSaysSoInOneLine)
{
    const CheckRun plain = check({});
    EXPECT_EQ(plain.exitStatus, 1);
    EXPECT_EQ(plain.out, std::vector<std::string>{});
    EXPECT_EQ(plain.err, "Project1: cannot open the lesson window: there is no display to show it on\n");

    extraEnvironment = {{QStringLiteral("DISPLAY"), QStringLiteral(":4711")}};
    const CheckRun gone = check({QStringLiteral("-style"), QStringLiteral("fusion")});
    EXPECT_EQ(gone.exitStatus, 1);
    EXPECT_EQ(gone.err,
              "Project1: cannot open the lesson window: there is no display to show it on (DISPLAY=:4711)\n");
}

// The whole path a teacher takes: make the folder, add a picture and a
// recording and their line, and check the list the lesson will use.
TEST_F(CheckListTest, TheTeachersFolderIsMadeOnceAndItsListChecked)
{
    dir.write("files/m.txt", kGood + "\n");
    const CheckRun made = check({QStringLiteral("--teacher-folder")});
    EXPECT_EQ(made.exitStatus, 0);
    EXPECT_EQ(made.out, std::vector<std::string>{teacherDir()});
    EXPECT_NE(made.err.find("copied"), std::string::npos) << made.err;

    std::ofstream(teacherDir() + "files/m.txt", std::ios::app)
        << "[oroszlan.jpg] (kitten.jpg) {cica.mp3} |lion-noword.jpg|\n"
           "[oroszlan.jpg] (lion.jpg) {kutya.mp3} |lion-noword.jpg|\n";
    std::filesystem::copy(dir.path() / "images/lion.jpg", teacherDir() + "images/kitten.jpeg");
    std::filesystem::copy(dir.path() / "voice/a1.mp3", teacherDir() + "voice/cica.mp3");
    std::filesystem::copy(dir.path() / "voice/a1.mp3", dir.path() / "voice/kutyak.mp3");

    // Made again: the teacher's list is kept as it is.
    const CheckRun again = check({QStringLiteral("--teacher-folder")});
    EXPECT_EQ(again.exitStatus, 0);
    EXPECT_EQ(again.out, std::vector<std::string>{teacherDir()});
    EXPECT_NE(again.err.find("kept"), std::string::npos) << again.err;

    const CheckRun run = check({QStringLiteral("--check-list")});
    const std::vector<std::string> expected = {
        "Checking " + teacherDir() + "files/m.txt",
        "m.txt:2: picture (kitten.jpg): no such file; did you mean kitten.jpeg?",
        // Near names are sought in both folders.
        "m.txt:3: recording (kutya.mp3): no such file; did you mean kutyak.mp3?",
        "3 entries, 2 with problems",
    };
    EXPECT_EQ(run.out, expected);
    EXPECT_EQ(run.exitStatus, 1);
}

TEST_F(CheckListTest, APictureLargerThanItsPlaceIsANoteNotAProblem)
{
    // The caption's place is 380x50 and the word picture's 380x145. The
    // lion (a word picture) as a caption is too tall; the caption strip as a
    // word picture is shown whole, with a margin, as the lesson's own are.
    const RgbImage lion = decodeJpeg(readFileBytes(dir.dir() + "images/lion.jpg"), "lion.jpg");
    ASSERT_GT(lion.height, 50);
    ASSERT_LE(lion.width, 380);
    dir.write("files/m.txt", "[lion.jpg] (oroszlan.jpg) {a1.mp3} |lion-noword.jpg|\n" + kGood + "\n");
    const CheckRun run = check({QStringLiteral("--check-list")});
    const std::string w = std::to_string(lion.width);
    const std::vector<std::string> expected = {
        "Checking " + dir.dir() + "files/m.txt",
        "m.txt:1: caption (lion.jpg): " + w + "×" + std::to_string(lion.height) + "; the page shows the top-left " +
            w + "×50",
        "2 entries, 0 with problems",
    };
    EXPECT_EQ(run.out, expected);
    EXPECT_EQ(run.exitStatus, 0);
}

TEST_F(CheckListTest, SpeaksHungarianUnderAHungarianLocale)
{
    dir.write("files/m.txt", "[oroszlan.jpg] (kitten.jpg) {a1.mp3}\n");
    extraEnvironment = {{QStringLiteral("LANG"), QStringLiteral("hu_HU.UTF-8")},
                        {QStringLiteral("LC_ALL"), QStringLiteral("hu_HU.UTF-8")}};
    const CheckRun run = check({QStringLiteral("--check-list")});
    const std::vector<std::string> expected = {
        "Ellenőrzött lista: " + dir.dir() + "files/m.txt",
        "m.txt:1: kép (kitten.jpg): nincs ilyen fájl",
        "m.txt:1: nincs szó nélküli kép a | és a | között: az ellenőrzés csak a feliratot mutatja",
        "1 bejegyzés, 1 hibás",
    };
    EXPECT_EQ(run.out, expected);
}

TEST_F(CheckListTest, HelpAndVersionAnswerWithoutAWindow)
{
    const CheckRun help = check({QStringLiteral("--help")});
    EXPECT_EQ(help.exitStatus, 0);
    std::string text;
    for (const std::string& line : help.out)
        text += line + "\n";
    EXPECT_NE(text.find("--check-list"), std::string::npos) << text;
    EXPECT_NE(text.find("[FILE]"), std::string::npos) << text;
    EXPECT_NE(text.find("--teacher-folder"), std::string::npos) << text;
    // Qt's window options are taken, not advertised.
    EXPECT_EQ(text.find("platform"), std::string::npos) << text;

    // The manual page lists every option the program offers.
    std::ifstream manual(LESSON_SOURCE_DIR "/packaging/tallovan-lesson5.1");
    const std::string page((std::istreambuf_iterator<char>(manual)), std::istreambuf_iterator<char>());
    ASSERT_FALSE(page.empty());
    std::size_t options = 0;
    for (std::size_t at = text.find("--"); at != std::string::npos; at = text.find("--", at + 2)) {
        const std::size_t end = text.find_first_of(" ,\n", at);
        std::string option = text.substr(at, end - at);
        // The manual page writes each dash as "\-".
        std::string escaped;
        for (const char c : option)
            escaped += c == '-' ? std::string("\\-") : std::string(1, c);
        EXPECT_NE(page.find(escaped), std::string::npos) << option;
        ++options;
    }
    EXPECT_GE(options, 4u) << text;

    const CheckRun version = check({QStringLiteral("--version")});
    EXPECT_EQ(version.exitStatus, 0);
    EXPECT_EQ(version.out, std::vector<std::string>{"Project1 (Tallovan, lesson 5) 5.0"});
}

}  // namespace
}  // namespace lesson

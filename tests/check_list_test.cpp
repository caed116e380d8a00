// SPDX-License-Identifier: GPL-3.0-or-later
// The teacher's check of a word list, run as the teacher runs it: the real
// program, in a lesson folder of its own, with no window system and a sound
// driver that would leave a file behind if anything were played.
#include "audio/RecordingPlayer.h"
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

const std::string kGood = "[oroszlan.jpg] (lion.jpg) {a1.mp3}";

class CheckListTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A copy, not a link: the program finds its folders from its real path.
        for (const char* file : {"Project1", "images/oroszlan.jpg", "images/lion.jpg", "voice/a1.mp3", kSoundPlugin}) {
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

    TempDir dir;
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
        "m.txt:3: picture (kitten.jpg): Cannot open file " + at + "images/kitten.jpg",
        "m.txt:4: picture (broken.jpg): Cannot decode " + at + "images/broken.jpg: Not a JPEG file: starts with 0x6e 0x6f",
        "m.txt:5: recording (missing.mp3): Couldn't open " + at + "voice/missing.mp3",
        "m.txt:6: recording (broken.mp3): " + corrupt,
        "m.txt:7: no [caption] (picture) {recording} names on this line",
        "m.txt:9: caption (broken.jpg): Cannot decode " + at + "images/broken.jpg: Not a JPEG file: starts with 0x6e 0x6f",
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
        {"[../outside.jpg] (lion.jpg) {a1.mp3}", "caption (../outside.jpg): the name leads outside the folder " +
                                                     dir.dir() + "images/"},
        {"[oroszlan.jpg] (x/../../outside.jpg) {a1.mp3}",
         "picture (x/../../outside.jpg): the name leads outside the folder " + dir.dir() + "images/"},
        {"[oroszlan.jpg] (lion.jpg) {../outside.mp3}",
         "recording (../outside.mp3): the name leads outside the folder " + dir.dir() + "voice/"},
        {"[oroszlan.jpg] (lion.jpg) {../images/../outside.mp3}",
         "recording (../images/../outside.mp3): the name leads outside the folder " + dir.dir() + "voice/"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        dir.write("files/m.txt", kGood + "\n" + c.line + "\n");
        const CheckRun run = check({QStringLiteral("--check-list")});
        EXPECT_EQ(run.out, (std::vector<std::string>{"m.txt:2: " + c.problem, "2 entries, 1 with problems"}));
        EXPECT_EQ(run.exitStatus, 1);
    }
    // Down and back up again stays inside.
    std::filesystem::create_directories(dir.path() / "images/x");
    std::filesystem::create_directories(dir.path() / "voice/y");
    dir.write("files/m.txt", "[./oroszlan.jpg] (x/../lion.jpg) {y/../a1.mp3}\n");
    EXPECT_EQ(check({QStringLiteral("--check-list")}).out, std::vector<std::string>{"1 entry, 0 with problems"});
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
        "m.txt:2: answer: no written word between < and >",
        "m.txt:3: answer: the written word has no closing >",
        "m.txt:4: answer (<lion (a)>): no Arabic letter in the written word",
        "6 entries, 3 with problems",
    };
    EXPECT_EQ(run.out, expected);
    EXPECT_EQ(run.exitStatus, 1);
}

TEST_F(CheckListTest, ExitStatusSaysWhetherTheListWorks)
{
    dir.write("files/m.txt", kGood + "\n\n");
    dir.write("elsewhere/new list.txt", kGood + "\n" + kGood + "\n");
    dir.write("elsewhere/blank.txt", "\n \t\n");
    dir.write("elsewhere/half.txt", "[oroszlan.jpg] (lion.jpg)\n");

    struct Case {
        QStringList arguments;
        int exitStatus;
        std::vector<std::string> out;
        std::string err;
    };
    const Case cases[] = {
        {{"--check-list"}, 0, {"1 entry, 0 with problems"}, ""},
        // Pictures and recordings are looked for beside the program, as the
        // dictation looks for them, wherever the list is.
        {{"--check-list", "elsewhere/new list.txt"}, 0, {"2 entries, 0 with problems"}, ""},
        {{"--check-list", "elsewhere/half.txt"},
         1,
         {"half.txt:1: recording: no file named between { and }", "1 entry, 1 with problems"},
         ""},
        {{"--check-list", "elsewhere/blank.txt"},
         1,
         {"blank.txt: no entries: the dictation would have no word to show", "0 entries, 0 with problems"},
         ""},
        {{"--check-list", "elsewhere/missing.txt"}, 2, {}, "Cannot open file elsewhere/missing.txt\n"},
        {{"--check-list", "elsewhere"}, 2, {}, "Cannot open file elsewhere\n"},
        {{"--check-list", "a.txt", "b.txt"}, 2, {}, "Project1: --check-list takes one FILE\nTry 'Project1 --help'.\n"},
        {{"--check-list", "--colour"}, 2, {}, "Project1: Unknown option 'colour'.\nTry 'Project1 --help'.\n"},
        {{"--check-list=files/m.txt"},
         2,
         {},
         "Project1: Unexpected value after '--check-list'.\nTry 'Project1 --help'.\n"},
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

TEST_F(CheckListTest, HelpAndVersionAnswerWithoutAWindow)
{
    const CheckRun help = check({QStringLiteral("--help")});
    EXPECT_EQ(help.exitStatus, 0);
    std::string text;
    for (const std::string& line : help.out)
        text += line + "\n";
    EXPECT_NE(text.find("--check-list"), std::string::npos) << text;
    EXPECT_NE(text.find("[FILE]"), std::string::npos) << text;

    const CheckRun version = check({QStringLiteral("--version")});
    EXPECT_EQ(version.exitStatus, 0);
    EXPECT_EQ(version.out, std::vector<std::string>{"Project1 (Tallovan, lesson 5) 5.0"});
}

}  // namespace
}  // namespace lesson

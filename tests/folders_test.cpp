// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/ErrorText.h"
#include "base/Folders.h"
#include "base/LessonError.h"
#include "dictation/NearName.h"

#include "TempDir.h"

#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

namespace lesson {
namespace {

// Tests how the lesson's paths follow from the executable's location, how a teacher's own files
// take precedence over the bundled ones, and how two text helpers suggest a similar file name and
// end a message with a full stop. Several tests walk a table of inputs and expected results, so a
// new case is usually one more row. The TeacherFolder tests that need real files share a fixture,
// which writes a bundled lesson into a temporary folder and points TeacherDir beside it; teacher's
// files come from the test itself or from makeTeacherFolder.
struct FolderCase {
    const char* executable;
    const char* programDir;
    std::optional<std::string> launcher;
};

TEST(Folders, DerivedFromTheExecutableAndItsParent)
{
    const FolderCase cases[] = {
        {"/srv/Lessons/lesson5/Project1", "/srv/Lessons/lesson5/", "/srv/Lessons/START.EXE"},
        // Any folder name length: the launcher is always in the parent folder.
        {"/srv/Lessons/lesson12/Project1", "/srv/Lessons/lesson12/", "/srv/Lessons/START.EXE"},
        {"/home/anna/my lessons/lesson 5/Project1", "/home/anna/my lessons/lesson 5/",
         "/home/anna/my lessons/START.EXE"},
        {"/lesson5/Project1", "/lesson5/", "/START.EXE"},
        // At the root there is no series folder, and nothing is started.
        {"/Project1", "/", std::nullopt},
        {"Project1", "", std::nullopt},
    };
    for (const FolderCase& c : cases) {
        SCOPED_TRACE(c.executable);
        const ProgramFolders folders = foldersForExecutable(c.executable);
        EXPECT_EQ(folders.ProgramDir, c.programDir);
        // The subfolders are appended as they are, so ProgramDir must end in a slash or be empty.
        // For a bare Project1 it is empty, and VoiceDir becomes the relative voice/.
        EXPECT_EQ(folders.VoiceDir, std::string(c.programDir) + "voice/");
        EXPECT_EQ(folders.ImagesDir, std::string(c.programDir) + "images/");
        EXPECT_EQ(folders.FilesDir, std::string(c.programDir) + "files/");
        EXPECT_EQ(launcherPathFor(folders.ProgramDir), c.launcher);
    }
}

TEST(Folders, NamesThatClimbOutOfTheirFolderAreTold)
{
    // True means the name stays inside. The depth after each part decides:
    // animals/big/../../lion.jpg goes 1, 2, 1, 0 and never below the start, while
    // animals/../../lion.jpg goes 1, 0, -1 and has left. Only a part of exactly two dots climbs,
    // so ..lion.jpg is an ordinary name.
    const std::pair<const char*, bool> cases[] = {
        {"lion.jpg", true},
        {"animals/lion.jpg", true},
        {"animals/../lion.jpg", true},
        {"animals/big/../../lion.jpg", true},
        {"./lion.jpg", true},
        {"animals//lion.jpg", true},
        // Appended to the folder, a name that starts at the root stays in it.
        {"/etc/shadow", true},
        {"..lion.jpg", true},
        {"lion..jpg", true},
        {"...", true},
        {"", true},
        {"../lion.jpg", false},
        {"..", false},
        {"../../../../etc/shadow", false},
        {"animals/../../lion.jpg", false},
        {"./../lion.jpg", false},
        {"/../etc/shadow", false},
        {"animals/big/../../../voice/a1.mp3", false},
    };
    for (const auto& [name, inside] : cases)
        EXPECT_EQ(staysInsideFolder(name), inside) << name;
}

// A file that cannot be opened gives an empty string, just as an empty file does, so compare the
// result with text that is not empty.
std::string contentOf(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// A bundled lesson folder and a teacher's folder beside it.
class TeacherFolder : public ::testing::Test {
protected:
    void SetUp() override
    {
        root.write("lesson5/files/m.txt", "[oroszlan.jpg] (lion.jpg) {a1.mp3}\n");
        root.write("lesson5/images/lion.jpg", "bundled");
        root.write("lesson5/voice/a1.mp3", "bundled");
        folders = foldersForExecutable(root.dir() + "lesson5/Project1");
        // Has to follow the assignment above, which replaces the whole struct and TeacherDir with
        // it.
        folders.TeacherDir = teacherFolderIn(root.dir() + "data");
    }

    testing::TempDir root;
    ProgramFolders folders;
};

TEST_F(TeacherFolder, LivesInTheDataHome)
{
    EXPECT_EQ(teacherFolderIn("/home/anna/.local/share"), "/home/anna/.local/share/tallovan/lesson5/");
    EXPECT_EQ(teacherFolderIn("/home/anna/.local/share/"), "/home/anna/.local/share/tallovan/lesson5/");
}

// What the teacher's folder holds decides, file by file, where the lesson
// reads: the teacher's copy when there is one, else the bundled file.
TEST_F(TeacherFolder, ItsFilesComeBeforeTheBundledOnes)
{
    struct Case {
        const char* name;
        std::vector<const char*> teacherFiles;
        bool teachersList;
        bool teachersPicture;
        bool teachersRecording;
    };
    const Case cases[] = {
        {"nothing in the teacher's folder", {}, false, false, false},
        {"list only", {"files/m.txt"}, true, false, false},
        {"picture only", {"images/lion.jpg"}, false, true, false},
        {"list, picture and recording", {"files/m.txt", "images/lion.jpg", "voice/a1.mp3"}, true, true, true},
        // Another name in the teacher's folder changes nothing for this one.
        {"other names", {"files/other.txt", "images/cat.jpg", "voice/b1.mp3"}, false, false, false},
    };
    const std::string teacher = folders.TeacherDir;
    const std::string bundled = folders.ProgramDir;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Files of the row before must not linger: lion.jpg from the row with all three would
        // still be found in the row of other names. On the first row nothing is there, which
        // remove_all accepts.
        std::filesystem::remove_all(root.path() / "data");
        for (const char* file : c.teacherFiles)
            root.write(std::string("data/tallovan/lesson5/") + file, "teacher's");
        // Without the brackets, + would bind before ?: and the file name would be appended to the
        // bundled folder alone.
        EXPECT_EQ(wordListPath(folders), (c.teachersList ? teacher : bundled) + "files/m.txt");
        EXPECT_EQ(picturePath(folders, "lion.jpg"), (c.teachersPicture ? teacher : bundled) + "images/lion.jpg");
        EXPECT_EQ(recordingPath(folders, "a1.mp3"), (c.teachersRecording ? teacher : bundled) + "voice/a1.mp3");
    }

    // Without a teacher's folder (no home), exactly the bundled files.
    folders.TeacherDir.clear();
    EXPECT_EQ(wordListPath(folders), bundled + "files/m.txt");
    EXPECT_EQ(picturePath(folders, "lion.jpg"), bundled + "images/lion.jpg");
    // Exactly one entry: an empty TeacherDir must not add a relative images/ to the search.
    EXPECT_EQ(pictureFolders(folders), std::vector<std::string>{bundled + "images/"});
}

// The teacher's folder is searched first, so a climbing name must be refused
// before it is looked for there as well as in the bundled folder.
TEST_F(TeacherFolder, AClimbingNameReachesNeitherFolder)
{
    root.write("data/tallovan/secret.mp3", "outside the teacher's folder");
    // Two levels above lesson5/images/ and lesson5/voice/, so ../../secret.jpg leads to a file
    // that exists and cannot be refused merely for being missing.
    root.write("secret.jpg", "outside the lesson");
    for (const auto& lookUp : {picturePath, recordingPath}) {
        for (const char* name : {"../secret.mp3", "../../secret.jpg", "../../../secret.jpg"}) {
            try {
                const std::string path = lookUp(folders, name);
                // ADD_FAILURE lets the loop go on; FAIL would return and leave the remaining names
                // untried.
                ADD_FAILURE() << name << " was let through as " << path;
            } catch (const LessonError& error) {
                EXPECT_NE(std::string(error.what()).find("leads outside the folder"), std::string::npos)
                    << error.what();
            }
        }
    }
}

TEST_F(TeacherFolder, MakingItNeverOverwritesTheTeachersList)
{
    const TeacherFolderSetup first = makeTeacherFolder(folders);
    EXPECT_EQ(first.folder, folders.TeacherDir);
    EXPECT_TRUE(first.listCopied);
    EXPECT_EQ(contentOf(first.wordList), contentOf(folders.FilesDir + "m.txt"));
    for (const char* sub : {"files", "images", "voice"})
        EXPECT_TRUE(std::filesystem::is_directory(folders.TeacherDir + sub)) << sub;

    // This differs from the bundled list, so a second copy would show in the content as well as in
    // listCopied.
    root.write("data/tallovan/lesson5/files/m.txt", "the teacher's own words\n");
    const TeacherFolderSetup again = makeTeacherFolder(folders);
    EXPECT_FALSE(again.listCopied);
    EXPECT_EQ(contentOf(again.wordList), "the teacher's own words\n");
}

TEST_F(TeacherFolder, AFolderThatCannotBeMadeIsNamed)
{
    // A file where the teacher's folder's parent should be.
    root.write("data/tallovan", "in the way");
    try {
        // Has to fail, because data/tallovan is a regular file here and cannot hold the folder
        // lesson5.
        makeTeacherFolder(folders);
        FAIL() << "made a folder under a file";
    } catch (const LessonError& error) {
        EXPECT_NE(std::string(error.what()).find("Cannot make the folder " + folders.TeacherDir), std::string::npos)
            << error.what();
    }
}

TEST(NearName, SuggestsWhatTheTeacherMostLikelyMeant)
{
    // The order matters: a3.mp3 is one character away from both a1.mp3 and a2.mp3, and the earlier
    // one is expected.
    const std::vector<std::string> files = {"kitten.jpeg", "lion.jpg", "oroszlán.jpg", "a1.mp3", "a2.mp3",
                                            "cat.png", "Macska.jpg"};
    // b33.mp3 shows the limit for short names: it takes two changes to become a1.mp3, one letter
    // replaced and one digit dropped along the way, so nothing is suggested.
    const std::pair<const char*, std::optional<std::string>> cases[] = {
        {"kitten.jpg", "kitten.jpeg"},
        {"Lion.JPG", "lion.jpg"},
        {"oroszlan.jpg", "oroszlán.jpg"},
        {"lino.jpg", "lion.jpg"},
        {"cat.jpg", "cat.png"},
        {"macska.jpg", "Macska.jpg"},
        // Short names: one slip at most, and the first of equals.
        {"a3.mp3", "a1.mp3"},
        {"b33.mp3", std::nullopt},
        {"elephant.jpg", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& [name, near] : cases)
        EXPECT_EQ(nearName(name, files), near) << name;
}

TEST(ErrorText, FullStopOnlyAfterCharactersThatSortAfterIt)
{
    // The full stop is 0x2E in ASCII. Slash (0x2F), digits and letters sort after it and get one;
    // blank, closing bracket, comma (0x2C) and dash (0x2D) sort before it and do not. The last row
    // ends in a UTF-8 byte above 0x7F, which would be negative as a signed char, so it must be
    // compared as unsigned.
    const std::pair<const char*, const char*> cases[] = {
        {"Cannot open file /x/m.txt", "Cannot open file /x/m.txt."},
        {"Unknown picture file extension (.)", "Unknown picture file extension (.)"},
        {"Already a sentence.", "Already a sentence."},
        {"Ends in a slash /", "Ends in a slash /."},
        {"Ends in a digit 7", "Ends in a digit 7."},
        {"Ends in a comma,", "Ends in a comma,"},
        {"Ends in a blank ", "Ends in a blank "},
        {"Ends in a dash -", "Ends in a dash -"},
        {"", ""},
        {"Ékezetes szöveg ő", "Ékezetes szöveg ő."},
    };
    for (const auto& [message, shown] : cases)
        EXPECT_EQ(asSentence(message), shown) << message;
}

}  // namespace
}  // namespace lesson

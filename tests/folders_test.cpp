// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/ErrorText.h"
#include "base/Folders.h"

#include <gtest/gtest.h>

namespace lesson {
namespace {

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
        EXPECT_EQ(folders.VoiceDir, std::string(c.programDir) + "voice/");
        EXPECT_EQ(folders.ImagesDir, std::string(c.programDir) + "images/");
        EXPECT_EQ(folders.FilesDir, std::string(c.programDir) + "files/");
        EXPECT_EQ(launcherPathFor(folders.ProgramDir), c.launcher);
    }
}

TEST(Folders, NamesThatClimbOutOfTheirFolderAreTold)
{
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

TEST(ErrorText, FullStopOnlyAfterCharactersThatSortAfterIt)
{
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

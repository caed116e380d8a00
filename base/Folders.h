// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lesson {

// The program's run-time folders. Each ends with the separator so that a file
// name from a table or a word list can be appended unchanged.
struct ProgramFolders {
    std::string ProgramDir;
    std::string VoiceDir;
    std::string ImagesDir;
    std::string FilesDir;
    // The teacher's own lesson folder, laid out as the program's (files/,
    // images/, voice/); empty when there is none. Its word list replaces the
    // bundled one, and its pictures and recordings are found before the
    // bundled ones, so a teacher can change an installed lesson without root.
    std::string TeacherDir;
};

inline constexpr char kSeparator = '/';

// The lesson's folders beside the program, and the dictation's word list in
// the files folder. The generator writes into the same layout.
inline constexpr std::string_view kVoiceFolder = "voice";
inline constexpr std::string_view kImagesFolder = "images";
inline constexpr std::string_view kFilesFolder = "files";
inline constexpr std::string_view kWordListName = "m.txt";

// Whether `name`, appended to one of the folders, names something inside it.
// A ".." may go back down what the name went up, never above where it began:
// a word list is a file teachers pass around, and its names must not reach
// anything else on the disk. A name starting with the separator is appended
// too, so it stays inside as well.
bool staysInsideFolder(std::string_view name);

// The running program's own path as the system gives it, bytes that need
// not be text in any encoding; empty when the system does not say.
std::string runningExecutablePath();

// Folders beside the executable whose full path is given.
ProgramFolders foldersForExecutable(const std::string& executablePath);

// The teacher's lesson folder inside a user's data folder (the XDG data
// home, "~/.local/share"): "<dataHome>/tallovan/lesson5/".
std::string teacherFolderIn(const std::string& dataHome);

// The files the lesson reads, the teacher's folder first: the word list is
// the teacher's "files/m.txt" when there is one, a picture or recording the
// teacher's copy when the teacher's folder holds that name. With nothing in
// the teacher's folder each is the bundled file, as it always was.
std::string wordListPath(const ProgramFolders& folders);
// The folders a picture or recording name is looked for in, in order.
std::vector<std::string> pictureFolders(const ProgramFolders& folders);
std::vector<std::string> recordingFolders(const ProgramFolders& folders);
// Both throw the learner's error text when the name leads outside its folder
// (see staysInsideFolder); nothing is looked up for such a name.
std::string picturePath(const ProgramFolders& folders, const std::string& name);
std::string recordingPath(const ProgramFolders& folders, const std::string& name);

// What making the teacher's folder did.
struct TeacherFolderSetup {
    std::string folder;
    std::string wordList;
    // False when the teacher's word list was there already and was kept.
    bool listCopied = false;
};

// Makes the teacher's folder with files/, images/ and voice/, and copies the
// bundled word list into it unless the teacher has one: a teacher's list is
// never overwritten. Throws the learner's error text when a folder cannot be
// made or the list cannot be copied.
TeacherFolderSetup makeTeacherFolder(const ProgramFolders& folders);

// The series folder, where the launcher lives: the parent of the program's
// folder. A program kept at the file-system root has no series folder.
std::optional<std::string> seriesFolderOf(const std::string& programDir);

// The launcher to start on exit, or nothing when there is no series folder.
std::optional<std::string> launcherPathFor(const std::string& programDir);

}  // namespace lesson

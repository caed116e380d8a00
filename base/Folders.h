// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace lesson {

// The program's run-time folders. Each ends with the separator so that a file
// name from a table or a word list can be appended unchanged.
struct ProgramFolders {
    std::string ProgramDir;
    std::string VoiceDir;
    std::string ImagesDir;
    std::string FilesDir;
};

inline constexpr char kSeparator = '/';

// The lesson's folders beside the program, and the dictation's word list in
// the files folder. The generator writes into the same layout.
inline constexpr std::string_view kVoiceFolder = "voice";
inline constexpr std::string_view kImagesFolder = "images";
inline constexpr std::string_view kFilesFolder = "files";
inline constexpr std::string_view kWordListName = "m.txt";

// The word list the dictation reads: files/m.txt beside the program.
std::string wordListPath(const ProgramFolders& folders);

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

// The series folder, where the launcher lives: the parent of the program's
// folder. A program kept at the file-system root has no series folder.
std::optional<std::string> seriesFolderOf(const std::string& programDir);

// The launcher to start on exit, or nothing when there is no series folder.
std::optional<std::string> launcherPathFor(const std::string& programDir);

}  // namespace lesson

// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/Folders.h"

#include "base/LessonError.h"

#include <filesystem>
#include <system_error>

#include <unistd.h>

namespace lesson {

// Works out where the lesson's files lie, as path strings built by appending names to folders that
// end in the separator. foldersForExecutable leaves TeacherDir empty, and while it is empty each
// lookup gives the bundled path. A picture or recording name is first checked as text for climbing
// out, then looked for in the teacher's folder, then joined to the bundled one. Only
// makeTeacherFolder changes the disk.
bool staysInsideFolder(std::string_view name)
{
    long depth = 0;
    while (!name.empty()) {
        const auto cut = name.find(kSeparator);
        const std::string_view part = name.substr(0, cut);
        name = cut == std::string_view::npos ? std::string_view() : name.substr(cut + 1);
        // "a/../b" takes the depth through 1, 0 and 1 and passes; "a/../../b" reaches -1 at its
        // second ".." and is refused there, whatever follows. Empty parts and "." leave the depth
        // alone, so "a//.." ends at 0.
        if (part == "..") {
            if (--depth < 0)
                return false;
        } else if (!part.empty() && part != ".") {
            ++depth;
        }
    }
    return true;
}

std::string runningExecutablePath()
{
    std::string path(256, '\0');
    for (;;) {
        const ssize_t n = ::readlink("/proc/self/exe", path.data(), path.size());
        if (n < 0)
            return {};
        // readlink cuts a long path without an error and writes no ending NUL. A full buffer may
        // therefore hold a cut path: 256 bytes read into 256 are read again into 512.
        if (std::size_t(n) < path.size()) {
            path.resize(std::size_t(n));
            return path;
        }
        path.resize(path.size() * 2);
    }
}

namespace {

// The one layout of a lesson folder, the program's and the teacher's alike.
std::string subfolder(const std::string& dir, std::string_view name)
{
    return dir + std::string(name) + kSeparator;
}

// The teacher's copy of `name` in `folder`, when the teacher's folder holds
// that name (whatever it is: a folder in its place is reported as the
// teacher's mistake, not passed over for the bundled file).
std::optional<std::string> teachersFile(const ProgramFolders& folders, std::string_view folder, std::string_view name)
{
    // An empty name would give the path of the subfolder itself, which could exist and pass for
    // the teacher's file.
    if (folders.TeacherDir.empty() || name.empty())
        return std::nullopt;
    std::string path = subfolder(folders.TeacherDir, folder) + std::string(name);
    std::error_code error;
    // The link itself is looked at, not its target, so a dangling link still counts as the
    // teacher's copy. A failed lookup counts as no copy.
    if (std::filesystem::exists(std::filesystem::symlink_status(path, error)))
        return path;
    return std::nullopt;
}

}  // namespace

ProgramFolders foldersForExecutable(const std::string& executablePath)
{
    const auto cut = executablePath.rfind(kSeparator);
    ProgramFolders folders;
    // The separator is kept: "/opt/lesson5/run" gives "/opt/lesson5/". A bare file name gives an
    // empty folder, and the subfolders become relative, as "voice/".
    folders.ProgramDir = cut == std::string::npos ? std::string{} : executablePath.substr(0, cut + 1);
    folders.VoiceDir = subfolder(folders.ProgramDir, kVoiceFolder);
    folders.ImagesDir = subfolder(folders.ProgramDir, kImagesFolder);
    folders.FilesDir = subfolder(folders.ProgramDir, kFilesFolder);
    return folders;
}

std::string teacherFolderIn(const std::string& dataHome)
{
    std::string dir = dataHome;
    // An empty data home gets no separator, which would make the result start at the root.
    if (!dir.empty() && dir.back() != kSeparator)
        dir += kSeparator;
    return dir + "tallovan" + kSeparator + "lesson5" + kSeparator;
}

std::string wordListPath(const ProgramFolders& folders)
{
    return teachersFile(folders, kFilesFolder, kWordListName).value_or(folders.FilesDir + std::string(kWordListName));
}

std::vector<std::string> pictureFolders(const ProgramFolders& folders)
{
    // Without this test an empty TeacherDir would add "images/", relative to the current
    // directory.
    if (folders.TeacherDir.empty())
        return {folders.ImagesDir};
    return {subfolder(folders.TeacherDir, kImagesFolder), folders.ImagesDir};
}

std::vector<std::string> recordingFolders(const ProgramFolders& folders)
{
    if (folders.TeacherDir.empty())
        return {folders.VoiceDir};
    return {subfolder(folders.TeacherDir, kVoiceFolder), folders.VoiceDir};
}

namespace {

// Refused before either folder is looked in: a name that climbs out of the
// teacher's folder must not reach the disk any more than one that climbs out
// of the bundled one.
std::string lessonFile(const ProgramFolders& folders, std::string_view folder, const std::string& bundledDir,
                       const std::string& name)
{
    if (!staysInsideFolder(name))
        throw LessonError(ErrorTexts::nameLeavesFolder, {shownPath(name), shownPath(bundledDir)});
    // The bundled path is returned without a look at the disk, so the file may not exist.
    return teachersFile(folders, folder, name).value_or(bundledDir + name);
}

}  // namespace

std::string picturePath(const ProgramFolders& folders, const std::string& name)
{
    return lessonFile(folders, kImagesFolder, folders.ImagesDir, name);
}

std::string recordingPath(const ProgramFolders& folders, const std::string& name)
{
    return lessonFile(folders, kVoiceFolder, folders.VoiceDir, name);
}

TeacherFolderSetup makeTeacherFolder(const ProgramFolders& folders)
{
    namespace fs = std::filesystem;
    TeacherFolderSetup setup;
    setup.folder = folders.TeacherDir;
    for (const std::string_view name : {kFilesFolder, kImagesFolder, kVoiceFolder}) {
        const std::string dir = subfolder(folders.TeacherDir, name);
        std::error_code error;
        // The result is not used because it is also false for a folder already there; the error
        // code and the folder test decide.
        fs::create_directories(dir, error);
        if (error || !fs::is_directory(dir))
            throw LessonError(ErrorTexts::cannotMakeFolder, {shownPath(dir), error ? error.message() : "not a folder"});
    }
    setup.wordList = subfolder(folders.TeacherDir, kFilesFolder) + std::string(kWordListName);
    std::error_code error;
    // Never overwritten: a second run keeps the teacher's edited list.
    setup.listCopied =
        fs::copy_file(folders.FilesDir + std::string(kWordListName), setup.wordList, fs::copy_options::skip_existing, error);
    // Skipping a list already there sets no error, so only a real failure throws.
    if (error)
        throw LessonError(ErrorTexts::cannotCopyList,
                          {shownPath(folders.FilesDir + std::string(kWordListName)), shownPath(setup.wordList), error.message()});
    return setup;
}

std::optional<std::string> seriesFolderOf(const std::string& programDir)
{
    std::string dir = programDir;
    // Trailing separators go first, or the last cut would give the program's folder again:
    // "/opt/series/lesson5/" must lead to "/opt/series/".
    while (!dir.empty() && dir.back() == kSeparator)
        dir.pop_back();
    const auto cut = dir.rfind(kSeparator);
    // "/" is stripped to nothing and "lesson5/" keeps no separator, so neither has a parent to
    // name.
    if (dir.empty() || cut == std::string::npos)
        return std::nullopt;
    return dir.substr(0, cut + 1);
}

std::optional<std::string> launcherPathFor(const std::string& programDir)
{
    const auto series = seriesFolderOf(programDir);
    if (!series)
        return std::nullopt;
    return *series + "START.EXE";
}

}  // namespace lesson

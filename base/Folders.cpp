// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/Folders.h"

#include <unistd.h>

namespace lesson {

bool staysInsideFolder(std::string_view name)
{
    long depth = 0;
    while (!name.empty()) {
        const auto cut = name.find(kSeparator);
        const std::string_view part = name.substr(0, cut);
        name = cut == std::string_view::npos ? std::string_view() : name.substr(cut + 1);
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
        if (std::size_t(n) < path.size()) {
            path.resize(std::size_t(n));
            return path;
        }
        path.resize(path.size() * 2);
    }
}

ProgramFolders foldersForExecutable(const std::string& executablePath)
{
    const auto cut = executablePath.rfind(kSeparator);
    ProgramFolders folders;
    folders.ProgramDir = cut == std::string::npos ? std::string{} : executablePath.substr(0, cut + 1);
    folders.VoiceDir = folders.ProgramDir + std::string(kVoiceFolder) + kSeparator;
    folders.ImagesDir = folders.ProgramDir + std::string(kImagesFolder) + kSeparator;
    folders.FilesDir = folders.ProgramDir + std::string(kFilesFolder) + kSeparator;
    return folders;
}

std::string wordListPath(const ProgramFolders& folders)
{
    return folders.FilesDir + std::string(kWordListName);
}

std::optional<std::string> seriesFolderOf(const std::string& programDir)
{
    std::string dir = programDir;
    while (!dir.empty() && dir.back() == kSeparator)
        dir.pop_back();
    const auto cut = dir.rfind(kSeparator);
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

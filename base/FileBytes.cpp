// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/FileBytes.h"

#include "base/LessonError.h"

#include <cerrno>
#include <fcntl.h>
#include <new>
#include <sys/stat.h>
#include <unistd.h>

namespace lesson {

RegularFile::RegularFile(const std::string& path)
{
    // The system would open the name only up to the NUL: another file.
    if (path.find('\0') != std::string::npos)
        return;
    // Refused by name first, so that a device is not even opened; opening
    // never waits, and what was opened is checked again, since the name may
    // have been replaced in between.
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode))
        return;
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0)
        return;
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return;
    }
    m_fd = fd;
    m_size = static_cast<std::uint64_t>(info.st_size);
}

RegularFile::~RegularFile()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

RegularFile::Read RegularFile::readAll(std::string& bytes, std::uint64_t mostBytes)
{
    bytes.clear();
    if (m_fd < 0)
        return Read::Failed;
    if (m_size > mostBytes)
        return Read::TooLarge;
    bytes.reserve(static_cast<std::size_t>(m_size));
    char buffer[64 * 1024];
    for (;;) {
        const ssize_t n = ::read(m_fd, buffer, sizeof buffer);
        if (n == 0)
            return Read::Whole;
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return Read::Failed;
        }
        if (static_cast<std::uint64_t>(n) > mostBytes - bytes.size()) {
            bytes.clear();
            return Read::TooLarge;
        }
        bytes.append(buffer, static_cast<std::size_t>(n));
    }
}

LessonError fileTooLarge(const std::string& path, const FileKind& kind)
{
    return LessonError(kind.tooLarge, {shownPath(path), std::to_string(kind.mostBytes / kMegabyte)});
}

std::string readFileBytes(const std::string& path, const FileKind& kind)
{
    RegularFile file(path);
    std::string bytes;
    RegularFile::Read read = RegularFile::Read::Failed;
    try {
        read = file.readAll(bytes, kind.mostBytes);
    } catch (const std::bad_alloc&) {
        // Within its limit, and still more than the memory left: the box
        // must say which file.
        throw LessonError(ErrorTexts::openOutOfMemory, {shownPath(path)});
    }
    switch (read) {
    case RegularFile::Read::Whole:
        return bytes;
    case RegularFile::Read::TooLarge:
        throw fileTooLarge(path, kind);
    case RegularFile::Read::Failed:
        break;
    }
    throw cannotOpenFile(path);
}

}  // namespace lesson

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/LessonError.h"

#include <cstdint>
#include <limits>
#include <string>

namespace lesson {

// A kind of file the lesson reads from its folders, with the most bytes one
// may hold. The limits lie far above anything a lesson ships (a word list of
// a few kilobytes, pictures and recordings of tens of kilobytes) and far
// below what would make reading it a danger; README.md tells teachers.
struct FileKind {
    const char* tooLarge;  // one of ErrorTexts, naming the kind
    std::uint64_t mostBytes;
};
inline constexpr std::uint64_t kMegabyte = 1024 * 1024;
inline constexpr FileKind kWordListFile{ErrorTexts::wordListTooLarge, 16 * kMegabyte};
inline constexpr FileKind kPictureFile{ErrorTexts::pictureFileTooLarge, 32 * kMegabyte};
inline constexpr FileKind kRecordingFile{ErrorTexts::recordingTooLarge, 64 * kMegabyte};
// For the build's own tools, which read files the build made.
inline constexpr FileKind kAnyFile{ErrorTexts::fileTooLarge, std::numeric_limits<std::uint64_t>::max()};

// A regular file opened for reading. A FIFO, a device, a socket or a folder
// in its place is refused without ever being waited on: opening a FIFO for
// reading blocks until a writer comes, and a device such as /dev/zero never
// ends. The check is made on the name and again on what was opened.
class RegularFile {
public:
    explicit RegularFile(const std::string& path);
    ~RegularFile();
    RegularFile(const RegularFile&) = delete;
    RegularFile& operator=(const RegularFile&) = delete;

    // False when the file is missing, unreadable or not a regular file.
    bool isOpen() const { return m_fd >= 0; }
    std::uint64_t size() const { return m_size; }

    enum class Read { Whole, Failed, TooLarge };
    // Reads the whole file into `bytes`, but never more than `mostBytes`:
    // a file that grows past them while being read is too large as well.
    Read readAll(std::string& bytes, std::uint64_t mostBytes);

private:
    int m_fd = -1;
    std::uint64_t m_size = 0;
};

// "Cannot open file <path>: the <kind> is too large (more than N MB)".
LessonError fileTooLarge(const std::string& path, const FileKind& kind);

// The whole file as bytes. Throws "Cannot open file <path>" when it is
// missing, unreadable or not a regular file, and "Cannot open file <path>:
// the <kind> is too large (more than N MB)" before reading one larger than
// its kind allows.
std::string readFileBytes(const std::string& path, const FileKind& kind = kAnyFile);

}  // namespace lesson

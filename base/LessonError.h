// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/Message.h"

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace lesson {

// The program's own error messages, in one place for translators: each is a
// pattern whose %1, %2, ... a LessonError fills in.
struct ErrorTexts {
    static constexpr const char* context = "lesson::ErrorTexts";
    static constexpr const char* cannotOpenFile = LESSON_TEXT("Cannot open file %1");
    static constexpr const char* unknownExtension = LESSON_TEXT("Unknown picture file extension (.%1)");
    // %2 is the decoder's own reason, which stays as the decoder gives it.
    static constexpr const char* cannotDecode = LESSON_TEXT("Cannot decode %1: %2");
    static constexpr const char* pictureTooLarge = LESSON_TEXT("Cannot decode %1: the picture is too large");
    static constexpr const char* fileCutShort = LESSON_TEXT("Cannot decode %1: the file is cut short");
    static constexpr const char* wordListTooLarge =
        LESSON_TEXT("Cannot open file %1: the word list is too large (more than %2 MB)");
    static constexpr const char* pictureFileTooLarge =
        LESSON_TEXT("Cannot open file %1: the picture is too large (more than %2 MB)");
    static constexpr const char* recordingTooLarge =
        LESSON_TEXT("Cannot open file %1: the recording is too large (more than %2 MB)");
    static constexpr const char* fileTooLarge = LESSON_TEXT("Cannot open file %1: the file is too large (more than %2 MB)");
    static constexpr const char* openOutOfMemory = LESSON_TEXT("Cannot open file %1: not enough memory");
    static constexpr const char* decodeOutOfMemory = LESSON_TEXT("Cannot decode %1: not enough memory");
    // %1 the name, %2 the folder it must stay in; the word list's line is
    // put before it by whoever reads the list.
    static constexpr const char* nameLeavesFolder = LESSON_TEXT("The name %1 leads outside the folder %2");
    static constexpr const char* otherRecordingFormat =
        LESSON_TEXT("Cannot play %1: the lesson plays MP3, WAV and AIFF recordings only");
    static constexpr const char* deviceDoesNotAnswer = LESSON_TEXT("The sound device does not answer (%1)");
    // %1 the sound library's own words.
    static constexpr const char* deviceCannotOpen = LESSON_TEXT("The sound device cannot be opened: %1");
    // %2 is the system's own reason.
    static constexpr const char* cannotMakeFolder = LESSON_TEXT("Cannot make the folder %1: %2");
    static constexpr const char* cannotCopyList = LESSON_TEXT("Cannot copy the word list %1 to %2: %3");
    static constexpr const char* metafile =
        LESSON_TEXT("Cannot decode %1: Windows metafile pictures cannot be shown on this system");
};

// Every failure the learner may see travels as this exception; what() is the
// exact English text of the error box (before the display adds its full
// stop), and message() lets the display show it in the learner's language.
class LessonError : public std::runtime_error {
public:
    // Words that are not the program's own, such as a library's: shown as
    // they are, in every language.
    explicit LessonError(const std::string& message) : std::runtime_error(message) {}
    // The program's own words: one of ErrorTexts with its arguments.
    LessonError(const char* pattern, std::vector<std::string> arguments);
    explicit LessonError(Message message);

    // Nothing for words that are not the program's own.
    const std::optional<Message>& message() const { return m_message; }

private:
    std::optional<Message> m_message;
};

// "Cannot open file %s", the one wording shared by every loader of files.
LessonError cannotOpenFile(const std::string& path);

// A path as an error message shows it: a NUL byte, which no file name can
// hold, is written as \0 rather than silently ending the message there.
std::string shownPath(const std::string& path);

}  // namespace lesson
